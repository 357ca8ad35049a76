/*
 * Turns a battle action into the look of its floating number: whether there is one, its text,
 * colour, font size and icon. The functions work from the action alone and keep no state between
 * calls; the order of their tests settles which case wins when several hold.
 */
#include "battle_ui/bubbles/BubbleStyle.h"

#include "battle/vos/Action.h"
#include "battle_ui/Figures.h"
#include "core/R.h"

namespace Yoln::BubbleStyle {

namespace {

constexpr int kGainSize = 30;
constexpr int kPlainSize = 34;
constexpr int kImmuneSize = 40;
constexpr int kHeavySize = 50;
constexpr int kHugeSize = 70;
constexpr float kHeavyLoss = 500;
constexpr float kHugeLoss = 1000;

// Positive for damage and negative for healing: going from 100 to 180 gives -80, which ParseMsg
// negates to show a gain of 80.
float Loss(const Action& action) {
    return action.OriHp - action.CurHp;
}

bool ChangesHp(const Action& action, ActionType type) {
    return action.Type == type && std::abs(Loss(action)) > R::EPSILON;
}

bool GainsMana(const Action& action) {
    return action.Type == ActionType::MpModify && action.CurMp > action.OriMp;
}

float PerHit(const Action& action, float amount) {
    // A count of 0 is treated as one hit, which avoids dividing by zero.
    return amount / static_cast<float>(std::max(action.Times, 1));
}

std::uint32_t HitColor(const Action& action) {
    if (action.IsCrit) return action.MagicDmg ? R::BubbleColor::MagicCrit : R::BubbleColor::Crit;
    if (action.MagicDmg) return R::BubbleColor::MagicDmg;
    if (action.RealDmg) return R::BubbleColor::RealDmg;
    return action.DuDmg ? R::BubbleColor::ZhongDu : R::BubbleColor::Red;
}

}  // namespace

bool CanNewBubble(const Action& action) {
    // A missed or ignored hit gets a bubble even when the hit points did not change.
    if (action.Type == ActionType::BeHit && (action.IsMissing || action.IgnoreDmg)) return true;
    return GainsMana(action) || ChangesHp(action, ActionType::HpAdd) || ChangesHp(action, ActionType::BeHit) ||
           ChangesHp(action, ActionType::BuffDamage);
}

std::string ParseMsg(const Action& action) {
    if (action.IgnoreDmg) return "免疫";
    if (action.IsMissing) return "MISS";
    if (ChangesHp(action, ActionType::HpAdd)) return "+" + FormatAmount(-Loss(action));
    // Rounded up, so a gain of 2.3 counts as 3.
    if (GainsMana(action)) return "+" + FormatAmount(std::ceil(action.CurMp - action.OriMp));

    // The Dian part is taken out because ParseDianMsg reports it apart: a BeHit loss of 900 with
    // 300 Dian over 3 hits gives 200 here and 100 there.
    const float damage = Loss(action) - (HasDian(action) ? action.DianDamage : 0);
    if (ChangesHp(action, ActionType::BeHit)) return FormatAmount(PerHit(action, damage));
    return ChangesHp(action, ActionType::BuffDamage) ? FormatAmount(damage) : "";
}

std::uint32_t ParseColor(const Action& action) {
    if (action.IsMissing) return R::BubbleColor::White;
    if (action.IgnoreDmg) return R::BubbleColor::Ignore;
    if (ChangesHp(action, ActionType::HpAdd)) return R::BubbleColor::Green;
    if (GainsMana(action)) return R::BubbleColor::Blue;
    if (action.Type == ActionType::BeHit) return HitColor(action);
    return action.Type == ActionType::BuffDamage ? R::BubbleColor::ZhongDu : R::BubbleColor::White;
}

int ParseFontSize(const Action& action) {
    if (action.IgnoreDmg) return kImmuneSize;
    if (ChangesHp(action, ActionType::HpAdd) || GainsMana(action)) return kGainSize;
    if (HasDian(action) || action.DuDmg || action.Type != ActionType::BeHit) return kPlainSize;
    // Sized by the whole loss, not the share per hit: 1200 over 4 hits reads as 300 but at size
    // 70.
    if (Loss(action) >= kHugeLoss) return kHugeSize;
    return Loss(action) >= kHeavyLoss ? kHeavySize : kPlainSize;
}

std::string ParseIcon(const Action& action) {
    if (action.IsCrit) return action.MagicDmg ? "crit_magic" : "crit";
    return action.DuDmg && !action.IsMissing ? "du" : "";
}

bool HasDian(const Action& action) {
    return action.DianDamage > R::EPSILON;
}

std::string ParseDianMsg(const Action& action) {
    return FormatAmount(PerHit(action, action.DianDamage));
}

}  // namespace Yoln::BubbleStyle
