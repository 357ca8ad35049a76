#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// An amount of money.
class PriceComponent final : public Component {
public:
    static void Describe(Fields<PriceComponent>& fields);

    void Refresh(std::int64_t price);
    /// Draws the eye to the number.
    void MoneyShake();

private:
    Ref<Node> m_textRt;
    Ref<Text> m_text;
};

}  // namespace Yoln
