/*
 * Finds the widgets of one half and draws a hero's hit points, mana, buffs, marks and states into
 * them. It keeps no values: each drawing call takes an item or a hero's record, and only the mark
 * badges are carried from one hero to the next. Every way of drawing hit points passes through
 * `ShowHp`, which stops a running trail before the new fill is used.
 */
#include "battle_ui/status/StatusBarSide.h"

#include <algorithm>

#include "battle_ui/Figures.h"
#include "battle_ui/status/MarkComponent.h"
#include "battle_ui/status/StatusBarItem.h"
#include "core/R.h"
#include "core/util/ColorHelper.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Yoln {

namespace {

constexpr int kBuffSlots = 5;
constexpr float kTrailSeconds = 0.3f;
constexpr Color kEmptySlotColor = Color::White().WithAlpha(0.5f);

}  // namespace

Color StatusBarSide::BuffTextColor(const BuffVo& buffVo) {
    const bool harms = buffVo.Id == "1" || buffVo.Id == "2" || buffVo.Id == "3";
    return ColorHelper::HexToColor(harms ? R::BuffColor::Red : R::BuffColor::Green);
}

StatusBarSide::StatusBarSide(const Node& group, bool left, Bars sideBars) : bars(sideBars) {
    const std::string_view side = left ? "left" : "right";
    // The number is both part of the child's name, such as "Buffs/Icons/2_left", and the buff id
    // that `RefreshBuffs` asks for.
    for (int id = 1; id <= kBuffSlots; ++id) {
        _buffs.push_back({group.Get<Image>(fmt::format("Buffs/Icons/{}_{}", id, side)),
                          group.Get<Text>(fmt::format("Buffs/Values/{}_{}", id, side))});
    }
    const Node& statuses = group.Child(left ? "Buffs/StatusLeft" : "Buffs/StatusRight");
    dizzy = statuses.Child(fmt::format("dizzy_{}", side));
    disarmed = statuses.Child(fmt::format("disarmed_{}", side));
    silence = statuses.Child(fmt::format("silence_{}", side));
    _markParent = group.Child(left ? "MarkLeft" : "MarkRight");
}

void StatusBarSide::ShowFigures(const StatusBarItem& item, float mana) const {
    bars.text->SetText(fmt::format("{0}/{1}\n{2}/{3}", FormatGeneral(item.HpCurrent), FormatGeneral(item.HpTotal),
                                   FormatGeneral(mana), FormatGeneral(item.MpTotal)));
}

float StatusBarSide::ShowHp(const StatusBarItem& item) const {
    Tweens::Kill(bars.hpBg);
    bars.hp->SetFillAmount(FillOf(item.HpCurrent, item.HpTotal));
    // Read back from the image, so that the trail ends exactly where the front bar stands.
    return bars.hp->FillAmount();
}

void StatusBarSide::ShowValues(const StatusBarItem& item) const {
    bars.hpBg->SetFillAmount(ShowHp(item));
    bars.mp->SetFillAmount(FillOf(item.MpCurrent, item.MpTotal));
    ShowFigures(item, std::ceil(item.MpCurrent));
}

void StatusBarSide::AnimationHp(const StatusBarItem& item) const {
    // `ShowHp` runs while the arguments are evaluated, so it kills the old tween before this one
    // starts.
    Tweens::Fill(*bars.hpBg, ShowHp(item), kTrailSeconds);
    ShowFigures(item, std::ceil(item.MpCurrent));
}

void StatusBarSide::AnimationMp(const StatusBarItem& item) const {
    // Caps only what is drawn: a stored 120 is shown as 100, while the item keeps 120.
    const float mana = std::min(item.MpCurrent, item.MpTotal);
    bars.mp->SetFillAmount(FillOf(mana, item.MpTotal));
    ShowFigures(item, std::ceil(mana));
}

// A new maximum moves both bars at once, with no trail, since the current hit points did not
// change.
void StatusBarSide::AnimationHpUpperLimit(const StatusBarItem& item) const {
    bars.hpBg->SetFillAmount(ShowHp(item));
    ShowFigures(item, item.MpCurrent);
}

void StatusBarSide::RefreshBuffs(const HeroVo& hero, const MaterialPtr& gray) const {
    int id = 0;
    for (const BuffSlot& slot : _buffs) {
        const BuffVoPtr buff = hero.QueryBuff(std::to_string(++id));
        // A buff at level 0 looks the same as a missing one: gray, half transparent and without a
        // number.
        const bool held = buff && buff->Level != 0;
        slot.icon->SetMaterial(held ? nullptr : gray);
        slot.icon->SetColor(held ? Color::White() : kEmptySlotColor);
        slot.level->SetText(held ? std::to_string(buff->Level) : "");
        if (held) slot.level->SetColor(BuffTextColor(*buff));
    }
}

void StatusBarSide::RefreshMarks(const HeroVo& hero, const Node& badgeTemplate) {
    // Hides the last hero's badges too; the loop brings back just the ones this hero has.
    for (const Ref<MarkComponent>& badge : _marks) badge->Owner().SetActive(false);
    for (const MarkVoPtr& mark : hero.MarkVos) {
        auto badge = std::ranges::find(_marks, mark->Id, [](Ref<MarkComponent> made) { return made->MarkId; });
        // `SetData` stores the id that the search compares, so the next refresh finds this badge
        // instead of making a second one. `emplace` may move the vector's contents, hence the new
        // iterator.
        if (badge == _marks.end()) {
            badge = _marks.emplace(badge, Instantiate(badgeTemplate, _markParent).Get<MarkComponent>());
            (*badge)->SetData(*mark);
        }
        (*badge)->UpdateLevel(mark->Level);
        (*badge)->Owner().SetActive(mark->Level > 0);
    }
}

void StatusBarSide::RefreshStatus(const HeroVo& hero) const {
    dizzy->SetActive(hero.Dizzy);
    disarmed->SetActive(hero.Disarmed);
    silence->SetActive(hero.Silence);
}

}  // namespace Yoln
