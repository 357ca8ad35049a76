/*
 * Shows the ranking, final or estimated, plays its entrance and leads on to the next screen. Enter
 * puts expected gold into the context's copies if a bounty match still goes on, then draws,
 * listens and animates; later events swap the context's data or just draw again, without the
 * animation. Continue picks the way out: bounty collection, the earnings screen or the tier
 * screen.
 */
#include "battle_ui/result/UIBattleResultView.h"

#include <array>

#include "battle/BattleSimulator.h"
#include "battle_ui/result/BattleResultItemComponent.h"
#include "battle_ui/result/UIBattleFinishedView.h"
#include "battle_ui/result/UIDuanweiView.h"
#include "battle_ui/stats/UIStatViewContext.h"
#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "core/scenes/SceneMgr.h"
#include "core/sound/SoundEmitter.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rewards/UIGetItemContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

/// The gold that the first places of a bounty match can expect.
constexpr std::array kExpectedBounty{12000, 7200, 2400, 2400};
/// Shown to a player who is not in the ranking.
constexpr int kLastPlace = 8;
constexpr float kRowSeconds = 0.2f;
constexpr float kButtonsDelay = 0.1f;
constexpr float kButtonsSeconds = 0.5f;

void CollectBounty(int gold) {
    APIMgr::Instance().LeaveBattle();
    BattleSimulator::Instance().Quit();
    const auto goHome = [] { SceneMgr::Instance().Switch2HomeScene(); };
    // Without gold there is no reward screen to show, so the way home is direct; otherwise that
    // screen is handed the way home as a callback.
    if (gold <= 0) return goHome();
    ContextMgr::Instance().Open<UIGetItemContext>(ItemVO{"I3", gold}, GetItemFromType::BountyGold, goHome);
}

}  // namespace

void UIBattleResultView::Describe(Fields<UIBattleResultView>& fields) {
    fields.Inherit<BaseView>()
        .Add("title", &UIBattleResultView::title)
        .Add("lbTitleTip", &UIBattleResultView::lbTitleTip)
        .Add("flag", &UIBattleResultView::flag)
        .Add("order", &UIBattleResultView::order)
        .Add("layout", &UIBattleResultView::layout)
        .Add("btnWatch", &UIBattleResultView::btnWatch)
        .Add("btnStat", &UIBattleResultView::btnStat)
        .Add("btnContinue", &UIBattleResultView::btnContinue);
}

void UIBattleResultView::OnCreate() {
    btnWatch->SetOnClick([this] { Watch(); });
    btnStat->SetOnClick([] { ContextMgr::Instance().Open<UIStatViewContext>(BattleSimulator::Instance().UserVos()); });
    btnContinue->SetOnClick([this] { Continue(); });
}

void UIBattleResultView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // The messages of the last duel would cover the title.
    ToptipManager::HideAll();
    _context = std::static_pointer_cast<UIBattleResultContext>(context);
    // Place 1 gets 12000 and places 3 and 4 get 2400 each; from place 5 on the Bounty stays as it
    // was. The index needs places from 1 up, which the context's estimate gives. The entries are
    // copies, so the match itself keeps its values.
    if (!_context->IsBattleFinished && UIBattleResultContext::IsBountyRoom()) {
        for (const UserVoPtr& player : _context->UserVos) {
            if (player->Order <= std::ssize(kExpectedBounty)) player->Bounty = kExpectedBounty.at(player->Order - 1);
        }
    }
    Draw();
    Listen(EventConst::UpdateUserBoxInfo, *this, [this] { Draw(); });
    Listen(EventConst::BattleEnd_TryOpenResultView, *this, [this](const std::shared_ptr<UIBattleResultContext>& newer) {
        // The newer list brings its own Bounty values, which replace the expected ones.
        _context->UserVos = newer->UserVos;
        _context->myUserVo = newer->myUserVo;
        // An estimate that the end of the match overtakes becomes the result; watching a match that is over would
        // leave the player in a frozen arena.
        _context->IsBattleFinished = _context->IsBattleFinished || newer->IsBattleFinished;
        Draw();
    });
    PlayEntrance();
}

void UIBattleResultView::Exit(const ContextPtr& context) {
    UnlistenAll(*this);
    OneShotView::Exit(context);
}

void UIBattleResultView::Draw() {
    const bool bountyRoom = UIBattleResultContext::IsBountyRoom();
    int place = kLastPlace;
    // Sorted on each draw, because a list need not arrive in order of place: the context of a
    // finished match numbers the survivors without sorting.
    std::ranges::stable_sort(_context->UserVos, {}, &UserVo::Order);
    GameObjectUtils::FillChildren(*layout, _context->UserVos, [&](const UserVoPtr& player, Node& row) {
        if (player->UserId == LoginMgr::Instance().UserId()) {
            // Found while the rows are filled, so the title, the place text and the flag have to
            // come after FillChildren.
            place = player->Order;
            if (const auto& standing = DataMgr::Instance().battleInfo) {
                // The entries of `UserVos` are copied without CarryRewards, so the local player's
                // streak is taken from the account here, before the row reads it.
                player->GameWinningStreak = std::max(standing->winning_streak, standing->last_winning_streak);
            }
        }
        row.SetActive(true);
        row.Get<BattleResultItemComponent>().Show(*player, bountyRoom);
    });

    const bool finished = _context->IsBattleFinished;
    UIUtils::SetShadowText(*title, i18n::_("resultTitle", "第{0}名", {{"0", std::to_string(place)}}));
    lbTitleTip->SetText(finished ? "结 果" : "对战尚未结束，目前预估结果");
    btnWatch->Owner().SetActive(!finished);
    btnStat->Owner().SetActive(finished);
    btnContinue->Owner().FindInChildren<Text>()->SetText(bountyRoom && _context->MyBountyGold() > 0 ? "领 取"
                                                                                                    : "继 续");
    order->SetText(std::to_string(place));
    UIUtils::SetOderFlag(flag, place);
}

void UIBattleResultView::PlayEntrance() {
    const Ref<Node> buttons = btnWatch->Owner().Parent();
    // Stops an entrance still running on the same node, which would otherwise compete for the
    // scale and alpha set below.
    Tweens::Kill(buttons);
    const Sequence entrance(buttons);
    for (const Ref<Node>& row : layout->Children()) {
        // All rows shrink at once, while their tweens are appended one after another: 8 rows take
        // 8 x 0.2 = 1.6 seconds, then come the 0.1 delay and the 0.5 fade, 2.2 seconds in all.
        row->SetLocalScale(0);
        entrance.Append(Tweens::Scale(*row, 1, kRowSeconds).SetEase(Ease::OutBack).OnStart([row] {
            row->Get<SoundEmitter>().PlaySound();
        }));
    }
    auto& group = buttons->Get<CanvasGroup>();
    // Scale and alpha both start at 0. The callback restores the scale before the fade begins,
    // since a fade at scale 0 would show nothing.
    buttons->SetLocalScale(0);
    group.SetAlpha(0);
    entrance.AppendInterval(kButtonsDelay)
        .AppendCallback([buttons] { buttons->SetLocalScale(1); })
        .Append(Tweens::Fade(group, 1, kButtonsSeconds));
}

void UIBattleResultView::Watch() {
    BattleSimulator::Instance().SetWatchMode(true);
    // With the match over there is nobody left to watch, so the tap counts as a continue.
    if (_context->IsBattleFinished) return Continue();
    CloseSelf();
    BattleSimulator::Instance().ChooseHomeToWatch();
}

void UIBattleResultView::Continue() {
    CloseSelf();
    // Checked first, so a bounty match does not go on to the earnings or tier screens from here.
    if (UIBattleResultContext::IsBountyRoom()) return CollectBounty(_context->MyBountyGold());
    // While the tiers are locked, the earnings screen opens directly and makes its own copy of the
    // player. The tier screen is handed the `myUserVo` pointer itself, and this context as its
    // parent.
    if (!DataMgr::Instance().DuanweiUnlocked()) {
        return ContextMgr::Instance().Open<UIBattleFinishedContext>(*_context->myUserVo, _context->IsBattleFinished);
    }
    const auto tiers = std::make_shared<UIDuanweiContext>(_context->myUserVo, _context->IsBattleFinished);
    tiers->parent = _context;
    ContextMgr::Instance().Push(tiers);
}

}  // namespace Yoln
