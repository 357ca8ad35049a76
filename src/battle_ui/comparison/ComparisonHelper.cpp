/*
 * Turns battle actions into per-hero lists of sources with counts, hit points and percentages. Add
 * filters the actions and hands them to ParseReply or ParseDamage, which take the target's list,
 * find or append the item of that source, add to it and let RefreshPer recompute the shares and
 * tell the listeners. NewTurn empties the lists and records who faces whom, which QueryMatchTarget
 * answers from until the next turn.
 */
#include "battle_ui/comparison/ComparisonHelper.h"

#include "battle/BattleSimulator.h"
#include "battle/actors/HeroComponent.h"
#include "core/config/records/Genre.h"
#include "core/events/EventMgr.h"

namespace Yoln {
namespace {

using LogType = ComparisonItem::LogType;
using Items = ComparisonHelper::Items;

// A new item is appended, which may move the whole vector, so a reference from an earlier call on
// the same list may dangle afterwards.
ComparisonItem& QueryItem(Items& items, LogType type, std::string_view sourceId) {
    const auto found = std::ranges::find_if(
        items, [&](const ComparisonItem& item) { return item.Type == type && item.SourceId == sourceId; });
    return found != items.end() ? *found : items.emplace_back(ComparisonItem{type, std::string(sourceId)});
}

/// Adds the whole part, and stays in range whatever the server sends.
void Accumulate(int& total, double amount) {
    // The fraction is dropped on each call, so adding 2.7 twice gives 4. The limit fits an int,
    // and a negative amount stops at 0.
    constexpr double kLimit = 1e9;
    total = static_cast<int>(std::clamp(total + std::trunc(amount), 0.0, kLimit));
}

void Tally(ComparisonItem& item, int times, float hitPoints) {
    Accumulate(item.Count, times);
    Accumulate(item.Number, hitPoints);
}

void RefreshPer(Items& items, bool isReply) {
    // Three items at the limit of 1e9 already exceed an int, hence the 64 bits.
    std::int64_t sum = 0;
    for (const ComparisonItem& item : items) sum += item.Number;
    // Without a sum to divide by, the shares stay as they were and no event goes out.
    if (sum == 0) return;
    int rest = 100;
    for (ComparisonItem& item : items) {
        item.Per = static_cast<int>(std::int64_t{100} * item.Number / sum);
        rest -= item.Per;
    }
    // Rounding down leaves a remainder, which the last item takes: three equal numbers give 33, 33
    // and 34.
    items.back().Per += rest;
    Dispatch(EventConst::ComparisonDataChanged, isReply);
}

LogType HealType(const Action& action) {
    switch (action.ConfType) {
        case Action::TYPE_CARD: return LogType::ReplyCard;
        case Action::TYPE_HERO_SKILL: return LogType::ReplySkill;
        case Action::TYPE_HERO_EQUIPMENT: return LogType::ReplyEquipment;
        default: return LogType::None;
    }
}

// The first match wins, so a card that deals DuDmg is booked as the card. The returned view may
// point into the action and must not outlive it.
std::pair<LogType, std::string_view> DamageSource(const Action& action) {
    if (action.ConfType == Action::TYPE_CARD) return {LogType::Card, action.ConfId};
    if (action.ConfType == Action::TYPE_HERO_SKILL) return {LogType::Skill, action.ConfId};
    if (action.ConfType == Action::TYPE_HERO_EQUIPMENT) return {LogType::Equipment, action.ConfId};
    if (action.DuDmg) return {LogType::Du, Genre::G_DU};
    if (!action.FromPet.empty()) return {LogType::Pet, Genre::G_PET};
    return {action.ConfId.empty() || action.Tag2NormalAttack ? LogType::Attack : LogType::None, action.ConfId};
}

}  // namespace

std::string ComparisonItem::Id() const {
    // Indexed by LogType, so the names must keep the enum's order. A card with the id 7 gives
    // "Card@7".
    constexpr std::string_view kNames[] = {"None", "Attack",     "Pet",       "Du",        "Dian",          "Skill",
                                           "Card", "ReplySkill", "ReplyCard", "Equipment", "ReplyEquipment"};
    return fmt::format("{}@{}", kNames[static_cast<int>(Type)], SourceId);
}

void ComparisonHelper::NewTurn() {
    _replyData.clear();
    _damageData.clear();
    _match.clear();
    const BattleSimulator& battle = BattleSimulator::Instance();
    for (const auto& hero : battle.Heroes()) {
        if (const auto opponent = battle.QueryHeroByUserId(hero->Player()->Target))
            _match[hero->Vo->Id] = opponent->Vo->Id;
    }
    // Sent last, so that listeners find empty lists and the new pairs.
    Dispatch(EventConst::ComparisonDataClear);
}

std::optional<std::string> ComparisonHelper::QueryMatchTarget(const std::string& fromHeroId) const {
    const auto found = _match.find(fromHeroId);
    return found == _match.end() ? std::nullopt : std::optional(found->second);
}

void ComparisonHelper::Add(const Action& action) {
    if (action.TargetId.empty() || !action.TargetPet.empty()) return;
    if (action.Type == ActionType::HpAdd) ParseReply(action);
    if (action.Type == ActionType::BeHit && !action.IsMissing) ParseDamage(action);
}

void ComparisonHelper::ParseReply(const Action& action) {
    Items& items = _replyData[action.TargetId];
    Tally(QueryItem(items, HealType(action), action.ConfId), action.Times, action.CurHp - action.OriHp);
    RefreshPer(items, true);
}

void ComparisonHelper::ParseDamage(const Action& action) {
    Items& items = _damageData[action.TargetId];
    // When a shield has taken so much that the lightning alone would account for the loss, the two share it.
    const float loss = action.OriHp - action.CurHp;
    // A loss of 30 with 10 of lightning is split into 20 and 10, a loss of 8 with the same 10 into
    // 4 and 4.
    const float lightning = loss > action.DianDamage ? action.DianDamage : loss / 2;

    const auto [type, sourceId] = DamageSource(action);
    ComparisonItem& source = QueryItem(items, type, sourceId);
    Tally(source, action.Times, loss - lightning);
    // Set before the lightning is looked up, since that may move the item. Real wins over magic,
    // and a hit with neither flag keeps the earlier type.
    if (action.MagicDmg) source.DamageType = ComparisonItem::DT_Magic;
    if (action.RealDmg) source.DamageType = ComparisonItem::DT_Real;
    if (lightning > R::EPSILON) Tally(QueryItem(items, LogType::Dian, Genre::G_DIAN), action.Times, lightning);
    RefreshPer(items, false);
}

}  // namespace Yoln
