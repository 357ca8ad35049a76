/*
 * Reads and changes what the account holds, picking the store by the item's id. Fragments of
 * heroes and cards live in the records of `heroes` and `skills`, tickets in the chest, and gold,
 * green diamonds and other items in the account record. `GetUserItem` and `ChangeUserItem` split
 * ids along the same lines, so a new kind of item needs a branch in both.
 */
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Item.h"
#include "core/config/records/MainLineExt.h"
#include "net/FindBy.h"
#include "net/Saturating.h"
#include "net/account/DataMgr.h"

namespace Yoln {

namespace {

template <class Record>
int FragmentsOf(const std::shared_ptr<Record>& record) {
    return record ? record->fragment : 0;
}

}  // namespace

// Heroes and cards are looked up before the account is tested, as their lists are kept apart from
// it. An id that the account lacks comes back with count 0.
ItemVO DataMgr::GetUserItem(const std::string& itemId) const {
    if (IsHeroId(itemId)) return {itemId, FragmentsOf(GetUserHeroFrame(itemId))};
    if (IsCardId(itemId)) return {itemId, FragmentsOf(GetUserCardFrame(itemId))};
    if (!_userInfo) return {itemId};
    if (itemId == Item::Gold) return {itemId, Saturate(_userInfo->money)};
    if (itemId == Item::GreenDiamond) return {itemId, Saturate(_userInfo->diamond)};
    if (itemId == Item::ChestTicket) return {itemId, homeBoxInfo->num};
    const auto held = std::ranges::find(_userInfo->Props, itemId, &ItemVO::Id);
    return held == _userInfo->Props.end() ? ItemVO{itemId} : *held;
}

void DataMgr::ChangeUserItem(const ItemVO& item) {
    if (!_userInfo) return;
    if (item.Id == Item::Gold) {
        _userInfo->money += item.Count;
    } else if (item.Id == Item::GreenDiamond) {
        _userInfo->diamond += item.Count;
    } else if (item.Id == Item::ChestTicket) {
        homeBoxInfo->num = SaturatingAdd(homeBoxInfo->num, item.Count);
    } else if (IsHeroId(item.Id)) {
        ChangeHeroCard(item.Id, item.Count);
    } else if (IsCardId(item.Id)) {
        ChangeSkillCard(item.Id, item.Count);
    } else {
        ChangeProp(item);
    }
    AnnounceChange();
}

// Handles the items that have no field of their own, kept as one entry per id in `Props`.
void DataMgr::ChangeProp(const ItemVO& item) {
    std::vector<ItemVO>& props = _userInfo->Props;
    const auto held = std::ranges::find(props, item.Id, &ItemVO::Id);
    // Spending an item that is not held adds no entry, so no negative count is stored.
    if (held == props.end()) {
        if (item.Count > 0) props.push_back(item);
        return;
    }
    held->Count = SaturatingAdd(held->Count, item.Count);
    // With 3 held, spending 3 keeps the entry at 0 and spending 4 removes it; `GetUserItem`
    // reports 0 for both.
    if (held->Count < 0) props.erase(held);
}

int DataMgr::CashCoupon() const {
    return GetUserItem(Item::cashPon).Count;
}

HomeHeroVOPtr DataMgr::GetUserHeroFrame(std::string_view heroID) const {
    return FindBy(heroes, &HomeHeroVO::hero_id, heroID);
}

HomeSkillVOPtr DataMgr::GetUserCardFrame(std::string_view cardID) const {
    return FindBy(skills, &HomeSkillVO::skill_id, cardID);
}

std::vector<HomeSkillVOPtr> DataMgr::GetUserCardsUnlocked() {
    const MainLineExt* room = UnLockRoom();
    if (!room) return {};
    const auto isAllowed = [genres = room->Genres()](const std::string& genre) {
        return std::ranges::count(genres, genre) > 0;
    };
    std::vector<HomeSkillVOPtr> unlocked;
    for (const Card* card : ConfigMgr::Instance().GetAll<Card>()) {
        // A card passes only if the room allows each of its genres.
        if (!std::ranges::all_of(card->Genre(), isAllowed)) continue;
        HomeSkillVOPtr record = GetUserCardFrame(card->id);
        // This record is not added to `skills`, whereas an owned card is returned as the stored
        // record itself, so the level set below shows there too.
        if (!record) record = std::make_shared<HomeSkillVO>(HomeSkillVO{.skill_id = card->id});
        record->level = std::max(record->level, 1);
        unlocked.push_back(std::move(record));
    }
    return unlocked;
}

void DataMgr::ChangeHeroCard(const std::string& heroId, int count) {
    HomeHeroVOPtr hero = GetUserHeroFrame(heroId);
    if (!hero) hero = heroes.emplace_back(std::make_shared<HomeHeroVO>(HomeHeroVO{.hero_id = heroId}));
    if (count == 0) hero->level = std::max(hero->level, 1);
    // Fragments stop at 0: 5 changed by -8 leaves 0.
    hero->fragment = std::max(SaturatingAdd(hero->fragment, count), 0);
}

// Unlike for a hero, a count of 0 leaves the level alone.
void DataMgr::ChangeSkillCard(const std::string& Id, int count) {
    HomeSkillVOPtr card = GetUserCardFrame(Id);
    if (!card) card = skills.emplace_back(std::make_shared<HomeSkillVO>(HomeSkillVO{.skill_id = Id}));
    card->fragment = std::max(SaturatingAdd(card->fragment, count), 0);
}

void DataMgr::AddHeroCard(const HomeHeroVOPtr& card) {
    // No fragments and no level is how a whole hero arrives, so it starts at level 1. The caller's
    // record is changed, since the pointer is shared.
    if (card->fragment == 0 && card->level == 0) card->level = 1;
    ReplaceBy(heroes, &HomeHeroVO::hero_id, card->hero_id, card);
}

void DataMgr::AddSkillCard(const HomeSkillVOPtr& card) {
    ReplaceBy(skills, &HomeSkillVO::skill_id, card->skill_id, card);
}

// True as well while the shop has not been fetched.
bool DataMgr::IsFirstMallBuyGold(std::string_view mallGoldId) const {
    return !mallData || std::ranges::count(mallData->Purchased_list, mallGoldId) == 0;
}

void DataMgr::MarkFirstMallBuyGold(const std::string& mallGoldId, bool Paid) {
    std::vector<std::string>& purchased = EnsureMallData().Purchased_list;
    if (!Paid) {
        std::erase(purchased, mallGoldId);
    } else if (IsFirstMallBuyGold(mallGoldId)) {
        purchased.push_back(mallGoldId);
    }
}

MallVO& DataMgr::EnsureMallData() {
    if (!mallData) mallData = std::make_shared<MallVO>();
    return *mallData;
}

}  // namespace Yoln
