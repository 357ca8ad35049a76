/*
 * Switches the page between its match states and plays the transitions. SetView stops what is
 * running, stores the new state, puts the panels back to their resting places and then hands over
 * to the method for that state. The sequences started there reveal buttons in their completion
 * callbacks, so most controls stay hidden until the panels have arrived. The order inside SetView
 * matters, because its helpers read the stored state and the new animations start from the reset
 * positions.
 */
#include "core/config/ConfigMgr.h"
#include "core/config/records/Scene.h"
#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "core/localize/UIText.h"
#include "core/localize/i18n.h"
#include "core/media/SpriteLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "guide/GuideMgr.h"
#include "home/page/UIHomeBattleView.h"
#include "home/page/Widgets.h"
#include "home/shell/BannerMgr.h"
#include "meta/chat/ChatHub.h"
#include "net/account/DataMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr float kSlowSeconds = 0.35f;
constexpr float kQuickSeconds = 0.15f;
constexpr float kButtonFadeSeconds = 0.25f;
constexpr float kPanelFadeSeconds = 0.5f;
/// How far below its place a panel starts.
constexpr float kRise = 200;
constexpr float kIdleBlockY = 50;
constexpr const char* kBountyScene = "2";

/// Unlike the `UIUtils` setters, this leaves the image hidden or shown: the states alone decide what the page shows.
SpriteLoader::Callback PutInto(Ref<Image> image) {
    // The sprite may come later or not at all, so both are tested when it arrives; on a failed
    // load the image keeps its present picture.
    return [image](const SpritePtr& sprite) {
        if (image && sprite) image->SetSprite(sprite);
    };
}

CanvasGroup& GroupOf(Widget widget) {
    return widget->GetOrAdd<CanvasGroup>();
}

/// Fades a group in, or out and then hides it.
void FadeGroup(Ref<Node> group, bool shown, float seconds) {
    // A hidden group has to be switched on before a fade in can be seen, while a fade out switches
    // it off at the end.
    if (shown) group->SetActive(true);
    Tweens::Fade(GroupOf(group), shown ? 1 : 0, seconds).OnComplete([group, shown] { group->SetActive(shown); });
}

/// A step of a sequence that shows the panel and lifts it into its place.
Tween Rise(Ref<Node> panel, float y) {
    // The start position is set when the sequence is built, not when this step begins: a panel
    // meant for y 100 goes to -100 at once. Switching it on in OnStart keeps it from being seen
    // there while earlier steps run.
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, y - kRise});
    return Tweens::MoveAnchoredAxis(*panel, 1, y, kQuickSeconds).OnStart([panel] { panel->SetActive(true); });
}

}  // namespace

void UIHomeBattleView::SetStatus(MatchStatus next) {
    _status = next;
    EnableSlideEvent(next == MatchStatus::MatchUsers);
}

void UIHomeBattleView::SetView(MatchStatus viewId) {
    using enum MatchStatus;
    // Has to come first, or tweens of the former state would go on moving the panels that are
    // reset below.
    KillAllTweens();
    SetStatus(viewId);

    SetShown(viewId == None, {buttonBattle, buttonTask, btnMail, btnRank, btnSocial, newbeCrown});
    SetItemBountyUnlockButton();
    SetBounty_Ready();
    // The scene goes away for hero selection and for loading after it. Loading outside the lobby
    // room, the way back into an unfinished battle, keeps it.
    const bool sceneShown = viewId < MatchSelectHeros || (viewId == LoadingGame && !_inLobbyRoom);
    FadeGroup(scene, sceneShown, sceneShown ? kQuickSeconds : kSlowSeconds);
    for (const Ref<Image>& arrow : {scenePre, sceneNext}) {
        // The arrow is captured by value, as the loop variable is gone when the fade ends.
        Tweens::Fade(*arrow, 0, kSlowSeconds).OnComplete([arrow] { arrow->Owner().SetActive(false); });
    }
    SetSceneLabel();
    FadeGroup(newbeCrown, viewId == None, kSlowSeconds);

    // Hidden for the whole transition; the method of the new state shows those it needs.
    SetShown(false, {btnSocialClose, buttonmatch, buttonback, buttoncancel, btnReady, status});
    statusInfo->SetAlignment(Alignment::Center);
    SetShown(viewId == MatchSelectHeros, {buttonRefresh, bottonRH});
    if (viewId == MatchSelectHeros) EnableButtonObject(*buttonRefresh, false);
    UpdateChatHubPosition();

    // A slide or fade that was cut short must not leave a panel half way.
    for (const Ref<Node>& panel : {matchLayout, genres, heroLayout}) GroupOf(panel).SetAlpha(1);
    matchLayout->SetAnchoredPosition(anchorMatchLayout);
    genres->SetAnchoredPosition({0, _genresY});
    heroLayout->SetAnchoredPosition({0, _heroLayoutY});
    // A panel that is about to slide in stays hidden here and is switched on by Rise: matchLayout
    // for MatchUsers, genres and heroLayout for MatchSelectHeros.
    SetShown(viewId > MatchUsers, {matchLayout});
    SetShown(viewId == LoadingGame && _inLobbyRoom, {genres, heroLayout});
    SetShown(viewId == LoadingGame, {loadingProgress->Owner().Parent()});
    loadingProgress->SetFillAmount(0);
    ShowHomeBars(viewId == None);
    ShowRejoinOffer();

    switch (viewId) {
        case None: ShowIdlePage(); break;
        case MatchUsers: ShowTeamRoom(); break;
        case MathUserFinish: Tweens::MoveAnchored(Block(), layoutPosMatch->AnchoredPosition(), kQuickSeconds); break;
        case MatchSelectHeros:
            PlayMatchSelectHerosAnimation();
            UpdateRHButton(true);
            break;
        // Returns past the table below, which has four entries for the states before this one;
        // at() throws on an index beyond them.
        case LoadingGame: return ShowLoading();
    }
    constexpr std::array kBackdropLift{0.0f, 0.4f, 0.4f, 1.2f};
    Dispatch(EventConst::HomeBattle_Y_Offset, kBackdropLift.at(static_cast<std::size_t>(viewId)));
    // By now ShowIdlePage has emptied matchingUsers, so this tells the server and finds no local
    // record to change.
    if (viewId == None) DoUpdateUserStatus(MyId(), MemberStatus::None, Tell::Server);
}

void UIHomeBattleView::SetSceneLabel() {
    const Scene* record = isBountyRoom() ? ConfigMgr::Instance().Get<Scene>(kBountyScene)
                                         : DataMgr::Instance().userInfo()->CurrentScene();
    SetShown(false, {sceneImage});
    // Without a record the image stays hidden and the name keeps its former text.
    if (!record) return;
    SpriteLoader::Instance().LoadSprite("Textures/SceneMini/" + record->Prefab, record->Prefab, PutInto(sceneImage));
    if (isBountyRoom()) return sceneName->SetText("", "赏金对决");
    sceneName->SetText(record->NameKey(), record->Name());
}

void UIHomeBattleView::ShowIdlePage() {
    for (const auto& button : {buttonBattle, buttonTask}) DoLayoutFade(button->Owner(), 1, kSlowSeconds, kSlowSeconds);
    Tweens::MoveAnchoredAxis(Block(), 1, kIdleBlockY, kSlowSeconds);
    auto& banner = newbeCrown->Get<BannerMgr>("Banners");
    banner.DOStop();
    banner.DOPlay();
    TweenFadeOutBountyBtn();
    // The idle page has no team, so whoever opens the team room next must add the members before
    // calling SetView.
    matchingUsers.clear();
}

void UIHomeBattleView::ShowTeamRoom() {
    const Ref<ButtonObject> mainButton = isBountyRoom() ? Bounty_Ready : imLeader() ? buttonmatch : btnReady;
    // The bool serves as the alpha: the main button gets 0, ready to fade in, and the other two
    // get 1.
    for (const auto& button : {Bounty_Ready, buttonmatch, btnReady}) GroupOf(button).SetAlpha(button != mainButton);
    DoLayoutFade(*matchLayout, 1, kPanelFadeSeconds);
    // The two steps take 0.15 seconds each, so the buttons come about 0.3 seconds in, while the
    // 0.5 second fade of the panel is still running.
    Sequence(*this)
        .Append(Tweens::MoveAnchoredAxis(Block(), 1, layoutPosMatch->AnchoredPosition().y, kQuickSeconds))
        .Append(Rise(matchLayout, anchorMatchLayout.y))
        .OnComplete([this, mainButton] { OnTeamRoomShown(*mainButton); });
}

void UIHomeBattleView::OnTeamRoomShown(ButtonObject& mainButton) {
    // Started ahead of the early return, so that the button regains its alpha even if it is not
    // shown now.
    DoLayoutFade(mainButton.Owner(), 1, kButtonFadeSeconds);
    // A member can be swept into matching by the leader while the room is still sliding in.
    if (IsShown(buttoncancel)) return;
    SetShown(true, {Ref(mainButton), buttonback});
    // The leader counts as ready on arrival. Another member without a status becomes InRoom, and
    // one who already has a status keeps it.
    if (const UserVoPtr me = myUserVOinMatch(); !isBountyRoom() && me) {
        if (imLeader()) DoUpdateUserStatus(MyId(), MemberStatus::Ready, Tell::Server);
        if (me->Status.empty()) DoUpdateUserStatus(MyId(), MemberStatus::InRoom, Tell::Server);
    }
    fillMatchLayout();
    // Has to follow the fill, which settles whether the match or the ready button is visible.
    UpdateChatHubPosition();
    if (GuideMgr::Instance().IsFirstBattle) GuideMgr::Instance().ClickMatchButton();
}

// The block moves for 0.35 seconds, then genres rises until 0.5 and heroLayout until 0.65. The
// fades run beside the sequence, and their delays of 0.35 and 0.45 seconds let them begin about
// when the panels start to move.
void UIHomeBattleView::PlayMatchSelectHerosAnimation() {
    constexpr float kHeroesDelay = 0.45f;
    DoLayoutFade(*genres, 1, kPanelFadeSeconds, kSlowSeconds);
    DoLayoutFade(*heroLayout, 1, kPanelFadeSeconds, kHeroesDelay);
    // SetView has already switched the refresh button on, so alpha 0 hides it until the sequence
    // is done.
    GroupOf(buttonRefresh).SetAlpha(0);
    Sequence(*this)
        .Append(Tweens::MoveAnchoredAxis(Block(), 1, layoutPosHero->AnchoredPosition().y, kSlowSeconds))
        .Append(Rise(genres, _genresY))
        .Append(Rise(heroLayout, _heroLayoutY))
        .OnComplete([this] {
            DoLayoutFade(buttonRefresh->Owner(), 1, kButtonFadeSeconds);
            SetShown(true, {status});
        });
}

void UIHomeBattleView::ShowLoading() {
    SetShown(true, {status});
    statusInfo->SetText(i18n::_("home_match_loading", "加载中..."));
    statusTip->SetText("");
    // Coming from the lobby room, the hero panels stay in view. Otherwise the block is placed
    // without a slide and a banner tells of the return to the battle.
    if (_inLobbyRoom) return;
    Block().SetAnchoredPosition(layoutPosMatch->AnchoredPosition());
    PlayBattleBannerAnimation();
}

// Clones the refresh button on first use and keeps the clone in the caller's Ref. Later calls
// return that clone and ignore name, parent and width.
Node& UIHomeBattleView::Banner(Ref<Node>& banner, std::string_view name, Node& parent, float width) {
    constexpr int kBannerFontSize = 40;
    if (banner) return *banner;
    banner = Instantiate(buttonRefresh->Owner(), parent);
    banner->name = std::string(name);
    banner->SetSize({width, banner->Size().y});
    auto& label = *banner->FindInChildren<UIText>();
    label.SetFontSize(kBannerFontSize);
    label.SetOutlineWidth(0);
    return *banner;
}

void UIHomeBattleView::PlayBattleBannerAnimation() {
    if (_rejoinOffer) _rejoinOffer->SetActive(false);
    if (_rejoinBanner) return;
    constexpr float kBannerWidth = 800;
    Node& banner = Banner(_rejoinBanner, "RejoinBanner", Owner(), kBannerWidth);
    banner.SetActive(true);
    auto& label = *banner.FindInChildren<UIText>();
    label.SetText("home_rebattle", "有尚未结束的对局，正在返回中...");
    label.SetAlpha(0.7f);
    auto& image = banner.Get<Image>();
    UIUtils::SetUIGray(image);
    // The clone of a button would otherwise still catch touches meant for what lies behind it.
    image.raycastTarget = false;
}

void UIHomeBattleView::ShowRejoinOffer() {
    const bool offered = _offeredRejoin && _status == MatchStatus::None;
    // Avoids creating a banner just to hide it. An existing one goes on, so that it is switched
    // off outside the idle page.
    if (!offered && !_rejoinOffer) return;
    // Part of the idle page, between its side buttons and below its notices, where it hides no other control.
    constexpr float kOfferWidth = 640;
    constexpr float kOfferTop = 440;
    Node& banner = Banner(_rejoinOffer, "RejoinOffer", *newbeCrown, kOfferWidth);
    banner.SetActive(offered);
    if (!offered) return;
    banner.SetAnchor({0.5f, 1});
    banner.SetPivot({0.5f, 1});
    banner.SetAnchoredPosition({0, -kOfferTop});
    // The clone takes over the state of the refresh button, which may be transparent and disabled
    // after a hero selection, so alpha and click are set afresh.
    banner.GetOrAdd<CanvasGroup>().SetAlpha(1);
    banner.FindInChildren<UIText>()->SetText("home_rebattle_offer", "有尚未结束的对局，点击返回");
    EnableButtonObject(banner.Get<ButtonObject>(), true);
    banner.Get<ButtonObject>().SetOnClick([this] { OnRejoinOfferClick(); });
}

// Reads whether the buttons are shown, so it must be called again after they change.
void UIHomeBattleView::UpdateChatHubPosition() {
    // Moved away rather than switched off, so that its lines go on fading.
    constexpr Vec2 kOffScreen{0, 2000};
    ChatHub& hub = *chatHubuIHomeBattleView;
    const bool wanted = IsShown(buttonmatch) || IsShown(btnReady);
    hub.Owner().SetAnchoredPosition(wanted ? hub.anchorPosRaw : kOffScreen);
    wanted ? hub.OnShow() : hub.OnHide();
}

void UIHomeBattleView::ShowHomeBars(bool show) const {
    Dispatch(EventConst::HomeSceneShowUserInfo, show);
    Dispatch(EventConst::HomeSceneShowMenus, show);
}

// The parent that the states slide up and down; matchLayout rises within it.
Node& UIHomeBattleView::Block() const {
    return *matchLayout->Parent();
}

void UIHomeBattleView::KillAllTweens() {
    Tweens::KillAll();
    // KillAll takes no target and so also stops tweens of the toasts and the chat, which are told
    // about it here.
    ToptipManager::OnTweenKillAll();
    if (ChatHub::Instance) ChatHub::Instance->OnDOTweenKillAll();
}

// Sets look and click together. The click flag changes at once, whereas the sprite is put in when
// its load calls back.
void UIHomeBattleView::EnableButtonObject(ButtonObject& button, bool enable) {
    SpriteLoader::Instance().Load("UI", enable ? "yellow-btn" : "hui-btn", PutInto(button.TargetImage));
    if (const Ref<Node> pattern = button.Owner().Find("huawen")) {
        for (const auto& image : pattern->FindAllInChildren<Image>()) {
            // The last byte is the alpha: 0x28 is 40 of 255 for an enabled button, 0x14 is 20 for
            // a disabled one.
            image->SetColor(Color::FromRgba(enable ? 0xFFFFFF28 : 0xFFFFFF14));
        }
    }
    button.EnableClick = enable;
}

void UIHomeBattleView::SetGray(Node& root, bool gray) {
    // Inactive images are included, so that a child shown later matches the rest.
    for (const auto& image : root.FindAllInChildren<Image>(Search::IncludeInactive)) {
        if (gray) {
            UIUtils::SetUIGray(image);
        } else {
            image->SetMaterial(nullptr);
        }
    }
}

// The alpha jumps to the opposite end at once, even with a delay: a fade to 1 over 0.5 seconds
// after 0.35 makes the layout invisible now and complete at 0.85. In SetView this must therefore
// come after the reset to 1.
void UIHomeBattleView::DoLayoutFade(Node& layout, float fade, float time, float delay) {
    auto& group = layout.GetOrAdd<CanvasGroup>();
    group.SetAlpha(fade > 0.5f ? 0 : 1);
    Tweens::Fade(group, fade, time).SetDelay(delay);
}

}  // namespace Yoln
