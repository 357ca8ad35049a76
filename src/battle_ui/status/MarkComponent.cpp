/*
 * Draws a mark as an atlas icon with a ring and a level number, both coloured by whether the mark
 * helps the hero; `SetData` binds the badge to one mark, after which `UpdateLevel` alone changes
 * the number.
 */
#include "battle_ui/status/MarkComponent.h"

#include "core/R.h"
#include "core/config/records/Mark.h"
#include "core/util/ColorHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/HeroParts.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

void MarkComponent::Describe(Fields<MarkComponent>& fields) {
    fields.Add("m_icon", &MarkComponent::m_icon)
        .Add("m_ring", &MarkComponent::m_ring)
        .Add("m_level", &MarkComponent::m_level);
}

void MarkComponent::SetData(const MarkVo& markVo) {
    MarkId = markVo.Id;
    // Comes before the lookup, so a mark without a row still shows its level.
    UpdateLevel(markVo.Level);
    const Mark* conf = markVo.Conf();
    if (!conf) return Log::Error("There is no mark {}", MarkId);

    UIUtils::SetSpriteFromAtlas(m_icon, "Skill", conf->Icon);
    const bool helps = conf->Effect == Mark::EFFECT_BUFF;
    const Color color = ColorHelper::HexToColor(helps ? R::BuffColor::Green : R::BuffColor::Red);
    m_ring->SetColor(color);
    m_level->SetColor(color);
}

void MarkComponent::UpdateLevel(int level) {
    m_level->SetText(std::to_string(level));
}

}  // namespace Yoln
