/*
 * Puts an action and its heroes into one line of rich text for the combat log. The HistoryItem
 * constructor calls ParseHistory, which chooses a sentence by the action's type and fills it in
 * with the helpers, and then sets the time before it. An empty sentence means that there is
 * nothing to tell, and it passes through to the Empty flag. The helpers close the colour tags they
 * open, except ColourOf, which leaves that to its caller.
 */
#include "battle/history/HistoryMatches.h"

#include <fmt/compile.h>

#include "battle/vos/Action.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Buff.h"
#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "net/login/LoginMgr.h"
#include "net/records/UserVo.h"

namespace Yoln {
namespace {

/// The tag that opens a hero's name: blue for the local player's.
std::string_view ColourOf(const HeroVo* hero) {
    // The hero holds its player weakly, so the player may be gone. Then, as for a null hero, the
    // colour is the one for other players.
    const UserVoPtr player = hero ? hero->userVo.lock() : nullptr;
    return player && player->UserId == LoginMgr::Instance().UserId() ? "<color=#57a8fa>" : "<color=#ffa8b8>";
}

std::string NameOf(const HeroVo* hero) {
    const Hero* row = hero ? hero->Conf() : nullptr;
    return row ? row->Name() : "";
}

// Takes a null hero too, which reads as empty brackets.
std::string Tagged(const HeroVo* hero) {
    return fmt::format(FMT_COMPILE("{}[{}]</color>"), ColourOf(hero), NameOf(hero));
}

std::string Red(float number) {
    return fmt::format(FMT_COMPILE("<color=#be3144>{}</color>"), number);
}

std::string_view Direction(float change) {
    return change > 0 ? "增加" : "降低";
}

std::string Trigger(const Action& action) {
    // ConfId can also hold a skill's id, as Action::IsSkillActive shows, so it is looked up as a
    // card only when the action says that a card set it off.
    const Card* card = action.HasCardTrigger() ? ConfigMgr::Instance().Get<Card>(action.ConfId) : nullptr;
    return card ? "触发<color=#35b9d8>" + card->Name() + "</color>" : "";
}

/// Who acts and, if it is a card's doing, which card.
std::string Subject(const Action& action, const HeroVo& from) {
    const std::string trigger = Trigger(action);
    // The comma follows only a named card; without one the hero's name runs straight on into the
    // verb.
    return trigger.empty() ? Tagged(&from) : Tagged(&from) + trigger + "，";
}

// Several flags may be set at once and the first match names the damage: poison, then real, then
// magic. Physical is what remains.
std::string_view DamageKind(const Action& action) {
    if (action.DuDmg) return "<color=#77D970>中毒伤害</color>";
    if (action.RealDmg) return "真实伤害";
    return action.MagicDmg ? "<color=#2950b0>魔法伤害</color>" : "<color=#be3144>物理伤害</color>";
}

// The amount comes from the raw values, but the range in brackets stops at zero: from 30 to -20
// reads as 50 points and 30->0.
std::string Damage(const Action& action) {
    return fmt::format(FMT_COMPILE("{}点{}<color=#62d2a2>（{}->{}）</color>"), Red(action.OriHp - action.CurHp),
                       DamageKind(action), std::max(action.OriHp, 0.0f), std::max(action.CurHp, 0.0f));
}

// The order of the tests decides between sentences. An active skill is told as such even if it
// also missed or was critical, and a miss comes before a critical hit because it has no damage to
// state.
std::string HitLine(const Action& action, const HeroVo& from, const HeroVo* target) {
    if (action.IsSkillActive()) {
        const std::string skill = from.SkillActive ? from.SkillActive->Name() : "";
        return fmt::format("{}使用{},对{}造成{}", Tagged(&from), skill, Tagged(target), Damage(action));
    }
    if (action.IsMissing) {
        return fmt::format("{}<color=#a595ef>闪避</color>了来自{}<color=#be3144>{}</color>", Tagged(target),
                           Tagged(&from), DamageKind(action));
    }
    if (action.IsCrit) {
        return fmt::format("{}攻击{},<color=#fce38a>触发暴击</color>造成{}", Subject(action, from), Tagged(target),
                           Damage(action));
    }
    // Poison that is neither magic nor a counterattack is told without naming an attacker.
    if (!action.IsFightback && action.DuDmg && !action.MagicDmg) return Tagged(target) + "受到" + Damage(action);
    return fmt::format("{}{}{},造成{}", Subject(action, from), action.IsFightback ? "反击" : "攻击", Tagged(target),
                       Damage(action));
}

// An unknown buff gives an empty text, so the item is marked Empty and not shown with a gap for
// the name.
std::string BuffDamageLine(const Action& action, const HeroVo* target) {
    const Buff* buff = ConfigMgr::Instance().Get<Buff>(action.BuffId);
    return buff ? fmt::format("{}受到{}点{}伤害", Tagged(target), action.OriHp - action.CurHp, buff->Name()) : "";
}

}  // namespace

HistoryItem::HistoryItem(const Action& action, const HeroVo& from, const HeroVo* target)
    : FromHeroId(from.Id), TargetHeroId(target ? target->Id : "") {
    const std::string text = ParseHistory(action, from, target);
    const std::int64_t now = Time::UnixMilliseconds();
    // Judged on the bare text, because Display holds the time in any case.
    Empty = text.empty();
    // The time is minute, second and hundredth, without the hour: 3,723,456 ms gives 02:03.45. It
    // is read when the item is built, not taken from the action.
    Display =
        fmt::format(FMT_COMPILE("{:02}:{:02}.{:02} {}"), now / 60'000 % 60, now / 1000 % 60, now / 10 % 100, text);
}

std::string HistoryItem::ParseHistory(const Action& action, const HeroVo& from, const HeroVo* target) {
    switch (action.Type) {
        // Names only the card that set the action off, and is empty when there is none.
        case ActionType::None: return Trigger(action);
        case ActionType::BeHit: return HitLine(action, from, target);
        case ActionType::HpAdd:
            return fmt::format("{}回血{}点", Subject(action, from), Red(action.CurHp - action.OriHp));
        case ActionType::SpeedAdd:
            return fmt::format("{}{}攻速增加{}点", Subject(action, from), Tagged(target),
                               Red(action.CurSpeed - action.OriSpeed));
        case ActionType::AdModify:
            // Direction already tells the sign, so the number is shown without it: -5 reads as a
            // decrease of 5.
            return fmt::format("{}{}攻击力{}{}点", Subject(action, from), Tagged(target), Direction(action.AdDiff),
                               Red(std::abs(action.AdDiff)));
        case ActionType::MpModify:
            // Writes the name without the brackets of Tagged, and so has to close the tag of
            // ColourOf itself.
            return fmt::format("{}{}{}</color>{}{}点魔法", Subject(action, from), ColourOf(target), NameOf(target),
                               Direction(action.CurMp - action.OriMp), Red(action.CurMp - action.OriMp));
        case ActionType::HpUpperLimitModify:
            // HpUpperLimit is read as the change of the limit, not as the new limit: its sign
            // chooses the word.
            return fmt::format("{}{}生命上限{}{}点", Subject(action, from), Tagged(target),
                               Direction(action.HpUpperLimit), Red(action.HpUpperLimit));
        case ActionType::BuffDamage: return BuffDamageLine(action, target);
        default: return "";
    }
}

}  // namespace Yoln
