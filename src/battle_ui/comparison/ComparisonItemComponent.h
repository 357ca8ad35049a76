#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// One source of damage or healing in a column of the comparison.
class ComparisonItemComponent final : public Component {
public:
    static void Describe(Fields<ComparisonItemComponent>& fields);

    void Refresh(int count, int number, int per);
    /// Eases the bar to this row's share of the column's largest number.
    void SetProgress(int maxNumber);

    Ref<Image> m_icon;
    Ref<Text> m_name;
    Ref<Image> m_progressImage;
    std::string ItemId;
    int Number = 0;
    bool IsNewItem = true;

private:
    Ref<Text> m_count;
    Ref<Text> m_number;
    Ref<Text> m_per;
    Ref<Node> m_progress;
};

}  // namespace Yoln
