#pragma once

#include "core/Prelude.h"

namespace Yoln {

struct MarkVo;

/// The badge of one mark on a hero.
class MarkComponent final : public Component {
public:
    static void Describe(Fields<MarkComponent>& fields);

    void SetData(const MarkVo& markVo);
    void UpdateLevel(int level);

    std::string MarkId;

private:
    Ref<Image> m_icon;
    Ref<Image> m_ring;
    Ref<Text> m_level;
};

}  // namespace Yoln
