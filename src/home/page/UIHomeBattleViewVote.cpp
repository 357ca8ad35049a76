/*
 * Runs the mode vote on the home battle page as a countdown that re-reads the battle's vote data
 * about once a second and redraws the mode rows from it. A refresh first rebuilds the list of
 * modes with their vote counts, then lays out one row for each. Tapping a row only changes the
 * local choice; the vote button sends it. Once a winner is known, the rows show the winner instead
 * of the player's own choice and no longer take clicks.
 */
#include "battle/BattleSimulator.h"
#include "battle/GameConf.h"
#include "core/config/ModeConst.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/UIHomeBattleView.h"
#include "home/page/Widgets.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/records/Wire.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr std::size_t kModesOffered = 3;
constexpr int kFirstModeChild = 4;
constexpr float kModeHeight = 210;
constexpr float kSelectedModeHeight = 270;
constexpr float kMoveSeconds = 0.35f;
constexpr double kResultSeconds = 0.4;

std::string WinnerLine(const ExtraModeVO& winner) {
    // If the drawn player cannot be found, only the mode part of the line is left.
    const UserVoPtr drawn = BattleSimulator::Instance().QueryUser(winner.winnerId);
    const std::string who = drawn ? "中签 <color=#FFC94AFF>" + Text::Escape(drawn->NickName) + "</color>" : "";
    return who + " #" + ModeConst::GetMode(winner.Id).name;
}

/// Grows or shrinks a mode's row; its description shows once there is room for it.
void SetExpanded(Node& item, bool expanded) {
    const Ref<Node> description = item.Child("Desc");
    const float height = expanded ? kSelectedModeHeight : kModeHeight;
    // Heights within one unit count as equal. A row at 210 that gets selected is 60 short of 270,
    // so its text stays at scale 0 until the resize ends; a row already at 270 shows it at once
    // and starts no tween.
    const bool fits = std::abs(item.SizeDelta().y - height) <= 1;
    description->SetActive(expanded);
    description->SetLocalScale(fits ? 1 : 0);
    Tweens::Kill(item, Tweened::Size);
    if (fits) return;
    Tweens::Resize(item, {item.SizeDelta().x, height}, kMoveSeconds).OnComplete([description] {
        description->SetLocalScale(1);
    });
}

}  // namespace

Routine UIHomeBattleView::VoteModeCountDown() {
    Tweens::MoveAnchoredAxis(Block(), 1, layoutPosMode->AnchoredPosition().y, kMoveSeconds);
    genres->SetLocalScale(0);
    OnVoteUpdateEvent();
    for (int left = GameConf::VOTE_SECONDS; left > 0; --left) {
        // The status is checked before each tick and the vote's completion after each refresh, so
        // either one ends the countdown early.
        if (BattleSimulator::Instance().Status() != R::BattleStatus::Voting) break;
        statusTip->SetText(std::to_string(left));
        statusInfo->SetText(btnVote->IsEnabled() && btnVote->EnableClick ? "选择模式" : "等待其他人投票...");
        co_await Seconds(1);
        OnVoteUpdateEvent();
        if (BattleSimulator::Instance().VoteFinished()) break;
    }
    SetShown(false, {btnVote});
    co_await Seconds(kResultSeconds);
}

void UIHomeBattleView::OnVoteUpdateEvent() {
    FetchVoteStatus();
    SetVoteModeLayout();
}

void UIHomeBattleView::FetchVoteStatus() {
    // Both lists are rebuilt together, so that an index names the same mode in each.
    _listMode.clear();
    voted.clear();
    bool drawn = false;
    for (const Sfs::Value& value : BattleSimulator::Instance().Extra.value_or(Sfs::Array())) {
        const auto* entry = value.If<Sfs::Object>();
        if (!entry) continue;
        // This comes before the entry can be skipped below, so a draw counts even when its mode is
        // unknown or beyond the third.
        drawn |= entry->Contains("win");
        const auto mode =
            std::ranges::find(ModeConst::modes, Wire::TryRead<int>(*entry, "id").value_or(-1), &ExtraMode::modeId);
        if (mode == ModeConst::modes.end() || _listMode.size() == kModesOffered) continue;
        _listMode.push_back(&*mode);
        voted.push_back(Wire::TryRead<int>(*entry, "votes").value_or(0));
    }
    // With no drawn entry, a winner kept from an earlier vote would lock the rows and hide the
    // button.
    if (!drawn) DataMgr::Instance().extraMode.reset();
}

void UIHomeBattleView::SetVoteModeLayout() {
    const auto& winner = DataMgr::Instance().extraMode;
    SetShown(true, {modeLayout});
    const auto fill = [this](int index, Node& item) { FillModeItem(item, index); };
    GameObjectUtils::FillChildren(*modeLayout, static_cast<int>(_listMode.size()), fill, kFirstModeChild);
    modeLayout->Child("vote_tip").SetActive(mySelectMode < 0);
    textVote->SetText(winner ? WinnerLine(*winner) : "");
    SetShown(!winner, {btnVote});
}

void UIHomeBattleView::FillModeItem(Node& item, int index) {
    const ExtraMode& mode = *_listMode[index];
    const auto& winner = DataMgr::Instance().extraMode;
    // The vote button's click flag doubles as the record that the player has voted.
    const bool hasVoted = !btnVote->EnableClick;
    const bool selected = winner ? winner->Id == mode.modeId : index == mySelectMode;

    item.Get<Text>("Name").SetText(mode.name);
    item.Get<Text>("Desc").SetText(mode.des);
    item.Child("Num").SetActive(voted[index] > 0);
    item.Child("Num").FindInChildren<Text>(Search::IncludeInactive)->SetText(std::to_string(voted[index]));
    item.Child("SelectOK").SetActive(hasVoted && index == mySelectMode);
    item.Get<Image>("Select").SetColor(selected ? Color::White() : kUnselected);
    SetExpanded(item, selected);
    UIUtils::SetUISprite(item.Get<Image>("Panel/Icon"), mode.name);
    SetGray(item.Child("Panel/Icon"), winner && !selected);

    auto& button = item.Get<ButtonObject>();
    button.EnableClick = !winner && !hasVoted;
    button.SetOnClick([this, index] { onModeItemClick(index); });
}

void UIHomeBattleView::onModeItemClick(int index) {
    mySelectMode = index;
    SetVoteModeLayout();
}

void UIHomeBattleView::OnButtonVoteClick() {
    // The choice is an index into a list that each refresh rebuilds, so it may be unset (negative)
    // or past the end.
    if (mySelectMode < 0 || mySelectMode >= std::ssize(_listMode)) return;
    // Cleared before the redraw, because the rows read this flag to lock themselves and to show
    // the confirmed mark.
    btnVote->EnableClick = false;
    SetVoteModeLayout();
    SetGray(btnVote->Owner(), true);
    Log::Warning("Send API: 模式投票");
    APIMgr::Instance().ExtraVote(_listMode[mySelectMode]->modeId);
}

}  // namespace Yoln
