/*
 * Drives the tutorial's pointers over the store and answers which refresh and purchase taps it
 * lets through. CreateGuideOverlays places two templates and subscribes to two events, whose
 * handlers are PointAtCard and PointAtRefresh. PointAtCard records the finger's slot, and
 * GuideAllowsBuying later compares the tapped card's slot with it. GuideAllowsRefresh instead
 * looks at the match's turn and the player's pool.
 */
#include <algorithm>

#include "battle/BattleSimulator.h"
#include "battle_ui/GuideOverlay.h"
#include "battle_ui/store/CardComponent.h"
#include "battle_ui/store/UIStoreView.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/events/EventMgr.h"
#include "guide/GuideMgr.h"

namespace Yoln {

namespace {

// The tutorial's script jumps from its first turns to late ones, where it waits for one particular card.
constexpr int kFirstLateTurn = 20;
constexpr int kEarlyRefreshTurn = 2;
constexpr int kLateRefreshTurn = 21;
constexpr std::string_view kLateCard = "c43";
// Counts from 0, so this is the second card of the row.
constexpr int kAwaitedSlot = 1;

const Vec2 kRefreshPointerPosition{175, 360};

bool OffersAwaitedCard(const UserVo& player) {
    // From turn 20 on only the one late card counts: at turn 21 a gold card does not match unless
    // it is c43, while at turn 2 any gold card does.
    const bool late = BattleSimulator::Instance().Turn() >= kFirstLateTurn;
    return std::ranges::any_of(player.CardPool, [late](const CardBasePtr& card) {
        if (late) return card->ConfId == kLateCard;
        const Card* row = ConfigMgr::Instance().Get<Card>(card->ConfId);
        return row && row->Quality == Card::QUALITY_GOLD;
    });
}

/// A pointer is absent until its template has arrived.
void ShowPointer(Ref<Node> pointer, bool shown) {
    if (pointer) pointer->SetActive(shown);
}

}  // namespace

void UIStoreView::CreateGuideOverlays() {
    GuideOverlay::Place(*this, "GuideStoreView", Owner(), [this](Node& frame) {
        _thisIsStore = frame;
        GuideOverlay::DismissOnTap(frame, [] { GuideMgr::Instance().ShowYysxCardTip(); });
    });
    GuideOverlay::Place(*this, "GuideChooseArrow", Owner(), [this](Node& pointer) {
        pointer.SetActive(false);
        _lookAtMe = pointer;
        _lookRefreshButton = Instantiate(pointer, Owner());
        _lookRefreshButton->SetAnchoredPosition(kRefreshPointerPosition);
        // An event may have named a slot before the template arrived; PointAtCard kept it, so it
        // is replayed now that there is a pointer to move.
        if (_guideStartByCard) PointAtCard(_fingerIndex);
    });
    Listen(EventConst::Guide_FingerACard, *this, [this](int slot) { PointAtCard(slot); });
    Listen(EventConst::Guide_FingerRefreshButton, *this, [this](bool shown) { PointAtRefresh(shown); });
}

void UIStoreView::PointAtCard(int slot) {
    // Set even when the slot does not exist: a slot of -1 hides both pointers, yet from then on
    // GuideAllowsBuying accepts any card while the status is Ready.
    _guideStartByCard = true;
    _fingerIndex = slot;
    const bool exists = slot >= 0 && slot < std::ssize(m_cards);
    ShowPointer(_lookAtMe, exists);
    if (!exists) return ShowPointer(_lookRefreshButton, false);
    if (!_lookAtMe) return;
    // Only x follows the card; the height stays as the template set it.
    _lookAtMe->SetAnchoredPosition({m_cards[slot]->Owner().AnchoredPosition().x, _lookAtMe->AnchoredPosition().y});
}

void UIStoreView::PointAtRefresh(bool shown) {
    if (shown) ShowPointer(_lookAtMe, false);
    ShowPointer(_lookRefreshButton, shown);
}

void UIStoreView::PointAtAwaitedCard() {
    if (!OffersAwaitedCard(*MyUser())) return;
    Dispatch(EventConst::Guide_FingerACard, kAwaitedSlot);
    // PointAtCard leaves the refresh pointer alone when the slot exists, so it is hidden here.
    PointAtRefresh(false);
}

bool UIStoreView::GuideAllowsRefresh() const {
    const BattleSimulator& match = BattleSimulator::Instance();
    return match.Status() == R::BattleStatus::Ready &&
           (match.Turn() == kEarlyRefreshTurn || match.Turn() == kLateRefreshTurn) && !OffersAwaitedCard(*MyUser());
}

bool UIStoreView::GuideAllowsBuying(const CardBase& card) const {
    if (!_guideStartByCard || BattleSimulator::Instance().Status() != R::BattleStatus::Ready) return false;
    // A card that no slot shows gives m_cards.size(), which is no valid slot.
    const auto slot = std::ranges::find(m_cards, card.Id, [](Ref<CardComponent> each) { return each->CardId(); });
    return _fingerIndex < 0 || slot - m_cards.begin() == _fingerIndex;
}

}  // namespace Yoln
