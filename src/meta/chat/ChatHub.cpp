/*
 * Drives the chat strip's input, status and position, while arriving messages are turned into
 * lines elsewhere in the class. Typed text goes from the input field through Submit to SendChat,
 * which has it checked and then picks a server call by place and channel. SetView is the one place
 * where the status changes, and it switches the controls and lays out the lines to match. View
 * events make the strip hide behind the chat window and slide above certain panels of a match.
 */
#include "meta/chat/ChatHub.h"

#include <cmath>

#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "core/util/ColorHelper.h"
#include "engine/Utf8.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "home/page/UIHomeBattleView.h"
#include "meta/chat/UIChatQuikView.h"
#include "meta/chat/UIChatView.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "net/socket/SfsEvents.h"
#include "net/socket/SfsMgr.h"
#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/root/UiDefines.h"
#include "ui/screens/ContextMgr.h"
#include "ui/screens/ViewEvents.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr double kRecruitCooldownSeconds = 10;
constexpr double kRefocusSeconds = 0.35;
constexpr double kListDelaySeconds = 0.25;
constexpr float kSlideSeconds = 0.35f;
constexpr float kBottomY = 300;
constexpr float kChannelMenuWidth = 300;

/// The panels of a match that the hub stays above, and by how much.
constexpr std::array<std::pair<UiType, float>, 3> kPanels{
    {{UiType::UIComparisonView, 50}, {UiType::UIStoreView, 30}, {UiType::UIUsersInBattleView, 50}}};

void onResizeMenuPanel(UIChatQuikView& menu) {
    menu.SetWidth(kChannelMenuWidth);
}

// The avatar is a parameter because the callers take it from different places: chat from the
// account record, recruitment from the login.
UIChatVO MyMessage(std::string text, std::string avatar) {
    UIChatVO chat;
    chat.FromUserId = LoginMgr::Instance().UserId();
    chat.UserName = LoginMgr::Instance().NickName;
    chat.IconUrl = std::move(avatar);
    chat.Msg = std::move(text);
    return chat;
}

}  // namespace

void ChatHub::Describe(Fields<ChatHub>& fields) {
    fields.Add("colorRed", &ChatHub::colorRed)
        .Add("colorBlue", &ChatHub::colorBlue)
        .Add("colorYellow", &ChatHub::colorYellow)
        .Add("colorWhite", &ChatHub::colorWhite)
        .Add("inputFieldchatHub", &ChatHub::inputFieldchatHub)
        .Add("messageItem", &ChatHub::messageItem)
        .Add("btnBan", &ChatHub::btnBan)
        .Add("btnMax", &ChatHub::btnMax)
        .Add("btnQuik", &ChatHub::btnQuik)
        .Add("btnUnBan", &ChatHub::btnUnBan)
        .Add("btnChat", &ChatHub::btnChat)
        .Add("inviteBtn", &ChatHub::inviteBtn)
        .Add("btnChannel", &ChatHub::btnChannel)
        .Add("lbChannel", &ChatHub::lbChannel);
}

bool ChatHub::InHome() {
    return static_cast<bool>(UIHomeBattleView::Instace);
}

std::vector<std::string> ChatHub::GetQuikMsgList() {
    if (InHome()) {
        return {"等一下还有人。",     "房主开始游戏吧！",       "别走马上开始了呦！",    "加个好友下次一起玩。",
                "别走，战斗到天亮～", "我是小菜鸡，别针对我。", "这把我吃了，大家随意！"};
    }
    return {"朋友快准备～",           "就这，就这？",       "一胜一负，经济稳固。",          "朋友，你是再刮痧吗？",
            "这把我吃了，大家随意！", "还有谁～我出金了！", "朋友们提高战力，断第一名连胜！"};
}

void ChatHub::OnCreate() {
    Instance = *this;
    // Taken before anything can slide the strip.
    anchorPosRaw = Owner().AnchoredPosition();
    msgPool.prefab = messageItem;
    msgPool.container = messageItem->Parent();
    // The item in the template only serves as the pool's prefab and must not show as a line
    // itself.
    messageItem->SetActive(false);

    // The channel is not read from the message but follows from the event that brought it.
    Listen(SfsEvents::PublicChat, *this, [this](const Sfs::Object& message) { Receive(message, ChatChannel::Room); });
    Listen(SfsEvents::WorldChat, *this, [this](const Sfs::Object& message) { Receive(message, ChatChannel::World); });
    Listen(ViewEvents::OnViewResize, *this, [this](Ref<BaseView> view) { StayAbove(view); });
    Listen(ViewEvents::OnViewEnter, *this, [this](Ref<BaseView> view) {
        // The window's state comes first, then the place, since both can change with the same
        // view.
        FollowWindow();
        StayAbove(view);
    });
    Listen(ViewEvents::OnViewExit, *this, [this] {
        FollowWindow();
        ReturnToBottom();
    });
    BindControls();
    SetView(ChatStatus::None);
    if (GuideMgr::Instance().IsGuide) Owner().SetActive(false);
}

void ChatHub::OnDestroy() {
    UnlistenAll(*this);
}

void ChatHub::BindControls() {
    inputFieldchatHub->onSubmit = [this](const std::string& text) { Submit(text); };
    inputFieldchatHub->onEndEdit = [this](const std::string& text) { OnEndEdit(text); };
    btnChat->SetOnClick([this] { BeginEditing(); });
    btnBan->SetOnClick([this] { SetView(ChatStatus::Banned); });
    btnUnBan->SetOnClick([this] { SetView(ChatStatus::None); });
    btnMax->SetOnClick([this] { OpenWindow(); });
    inviteBtn->SetOnClick([this] { PostRecruitment(); });
    btnChannel->SetOnClick([this] { OpenChannelMenu(btnChannel->Owner()); });
    btnQuik->SetOnClick([this] {
        const auto say = Bind([this](const std::string& phrase) { Submit(phrase); });
        ContextMgr::Instance().Open<UIChatQuikViewContext>(btnQuik->Owner(), say);
    });
}

// At most one of the unban button, the chat button and the input is on; ShowMessage has none of
// them, and the lines move into the free place.
void ChatHub::SetView(ChatStatus newStatus) {
    // Stored before the lines are cleared below: HideOldestLine returns to None when the last line
    // goes during ShowMessage, which would undo a ban if the old status were still here.
    status = newStatus;
    btnUnBan->Owner().SetActive(status == ChatStatus::Banned);
    btnChat->Owner().SetActive(status == ChatStatus::None);
    inputFieldchatHub->Owner().SetActive(status == ChatStatus::EditMessage);
    if (status == ChatStatus::EditMessage) {
        // The channel can only be chosen in the lobby, as a match has a single room to talk to.
        btnChannel->SetEnabled(InHome());
        btnChannel->TargetImage->SetColor(InHome() ? btnChannel->NormalColor : btnChannel->SelectedColor);
        SetChannel(Channel);
    } else if (status == ChatStatus::Banned) {
        while (!msgItemShowing.empty()) HideOldestLine();
        msgPool.Clear();
    }
    UpdateMessagesPosition();
}

void ChatHub::BeginEditing() {
    SetView(ChatStatus::EditMessage);
    inputFieldchatHub->Focus();
}

// Lines that are still on the screen keep the strip in ShowMessage; the last of them to go brings
// it back to None.
void ChatHub::StopEditing() {
    SetView(msgItemShowing.empty() ? ChatStatus::None : ChatStatus::ShowMessage);
}

// The text is a copy, so clearing the field first cannot touch what is sent.
void ChatHub::Submit(std::string text) {
    if (text.empty()) return;
    inputFieldchatHub->SetText({});
    StopEditing();
    SendChat(text);
}

void ChatHub::OnEndEdit(const std::string& text) {
    if (IsViewOnTop(UiType::UIChatQuikView)) {
        // The press was meant for the list, so the player is still writing.
        InputField& field = *inputFieldchatHub;
        field.CallLater(
            kRefocusSeconds,
            [&field] {
                // The input may have been hidden during the delay.
                if (field.IsActiveAndEnabled()) field.Focus();
            },
            "ActivateInputField");
    } else if (text.empty() && status != ChatStatus::Banned) {
        // A draft keeps the input open. A ban that took the focus away must stand, so it is left
        // out here.
        StopEditing();
    }
}

void ChatHub::SendChat(std::string_view text) {
    constexpr std::string_view kBreaks = "\r\n\t";
    // Compared by code point, so no-break and ideographic spaces count as blank too. A text that
    // passes has a character outside kBreaks, which the trimming below relies on.
    if (Utf8::Decode(text).find_first_not_of(U" \r\n\t\v\f\u00A0\u3000") == std::u32string::npos) return;
    text.remove_prefix(text.find_first_not_of(kBreaks));
    // Only line breaks and tabs are cut from the ends, and spaces stay: "\n hi\t" is sent as "
    // hi".
    const std::string message(text.substr(0, text.find_last_not_of(kBreaks) + 1));

    // Runs when the check answers, so it owns a copy of the message, and the place and channel are
    // those of that moment.
    const auto send = [this, message](bool passed) {
        if (!passed) {
            ToptipManager::AddMessage(i18n::_("have_sensitive_words"));
            return;
        }
        const UIChatVO chat = MyMessage(message, DataMgr::Instance().userInfo()->avatar);
        auto& server = SfsMgr::Instance();
        // In a match the chosen channel plays no part.
        if (!InHome()) return server.SendBattleRoomChat(chat);
        if (Channel == ChatChannel::World) return server.SendWorldChat(chat);
        server.SendMatchRoomChat(chat);
    };
    APIMgr::Instance().MsgSecCheck(message, Bind(send));
}

void ChatHub::SetChannel(ChatChannel channel) {
    Channel = channel;
    lbChannel->SetText(ChannelCaption());
}

std::string ChatHub::ChannelCaption() const {
    return Channel == ChatChannel::World ? "世界:" : "房间:";
}

void ChatHub::OpenChannelMenu(Node& button, std::function<void()> changed) {
    const auto choose = [this, changed = std::move(changed)](int index) {
        SetChannel(static_cast<ChatChannel>(index));
        if (changed) changed();
    };
    // The order of the entries must match the values of ChatChannel, because the chosen index is
    // cast to it and OnRenderMunuText compares against it.
    const auto menu = std::make_shared<UIMenuContext>(button, std::vector<std::string>{"房间", "世界"}, Bind(choose));
    menu->onResizePanel = &onResizeMenuPanel;
    menu->OnRenderMunuText = Bind([this](int index, Text& entry) { OnRenderMunuText(index, entry); });
    ContextMgr::Instance().Push(menu);
}

void ChatHub::OnRenderMunuText(int index, Text& entry) const {
    if (index != static_cast<int>(Channel)) return;
    // Drops the lowest eight bits to leave six hex digits: 0xFFCC00FF becomes FFCC00.
    const std::uint32_t rgb = ColorHelper::ColorToLong(colorYellow) >> 8;
    entry.SetText(fmt::format("<color=#{:06X}>{}</color>", rgb, entry.GetText()));
}

void ChatHub::OnShow() {
    inviteBtn->Owner().SetActive(true);
    inviteBtn->Owner().FindInChildren<TweenPlayer>(Search::IncludeInactive)->Restart();
}

void ChatHub::OnHide() {
    inviteBtn->Owner().SetActive(false);
    // Off the screen, the input must not keep the keyboard.
    if (status == ChatStatus::EditMessage) StopEditing();
}

void ChatHub::PostRecruitment() {
    // The start value of -10 lets the first post through even at time 0. The rest is rounded up,
    // so 3.2 seconds left reads as 4 and a refusal never shows 0.
    if (const double left = lastinviteTime + kRecruitCooldownSeconds - Time::Now(); left > 0) {
        ToptipManager::AddMessage(fmt::format("点击过快，还有[{:.0f}]秒方可招募", std::ceil(left)),
                                  inviteBtn->Owner().name);
        return;
    }
    lastinviteTime = Time::Now();
    const TeamVoPtr team = UIHomeBattleView::GetInviteTeamVO();
    if (!team) return;
    UIChatVO post = MyMessage(fmt::format("参与{}/{}  流派{}/{}", UIHomeBattleView::GetMemberSize(), team->roomSize,
                                          team->genreSize, team->roomGenreSize),
                              LoginMgr::Instance().AvatarUrl);
    // The team is what makes receivers treat the message as a recruitment and not as a line of
    // chat. It goes to the world channel whatever the player has chosen for typing.
    post.teamVO = team;
    SfsMgr::Instance().SendWorldChat(post);
}

void ChatHub::onClickJoinTeam(const UIChatVO& post) {
    if (post.IsMyTeamMessage()) {
        ToptipManager::AddMessage("已经加入组队！");
        return;
    }
    // Holds the team itself, so the post need not outlive the dialog. The post must carry a team.
    const auto join = [team = post.teamVO] { UIHomeBattleView::AcceptInvitationOnChat(*team); };
    auto& screens = ContextMgr::Instance();
    if (screens.ViewInOpenedList(UiType::UIChatView)) screens.Close(UiType::UIChatView);
    screens.Open<UIConfirmExitContext>("接受组队邀请，将会离开当前房间", "", join);
}

// True if the view is last in either of the two lists of screens, since each has a top of its own.
bool ChatHub::IsViewOnTop(UiType type) {
    const auto isLastOf = [type](const auto& screens) { return !screens.empty() && screens.back()->ViewType == type; };
    return isLastOf(ContextMgr::Instance().SingleList()) || isLastOf(ContextMgr::Instance().ContextStack());
}

void ChatHub::OpenWindow() {
    ContextMgr::Instance().Open<ChatContext>();
    // The messages are read when the delay ends, so those that arrive meanwhile are included.
    CallLater(kListDelaySeconds, [this] { Dispatch(ChatEvents::ChatList, receivedChat); });
}

void ChatHub::FollowWindow() {
    // Asked of the screen stack, because a closed window may be gone before its announcement arrives.
    const bool open = ContextMgr::Instance().ViewInOpenedList(UiType::UIChatView);
    // Runs on each view's entry and exit, so it acts only when the chat window itself has opened
    // or closed; otherwise another view would end the player's typing.
    if (std::exchange(_behindWindow, open) == open) return;
    // Scaled to nothing and not deactivated, so the hub itself stays active behind the window.
    Owner().SetLocalScale(open ? 0.0f : 1.0f);
    if (open) return inputFieldchatHub->Unfocus();
    SetView(ChatStatus::None);
}

void ChatHub::StayAbove(Ref<BaseView> view) {
    if (InHome() || !view || !view->Context || !view->Owner().IsActive()) return;
    const auto panel = std::ranges::find(kPanels, view->Context->ViewType, &std::pair<UiType, float>::first);
    if (panel == kPanels.end()) return;
    // The panel's height is read next and must be up to date.
    RebuildLayout(view->Owner());
    const Node& root = UiDefines::Instance().ViewsRoot();
    // The panel's top as a height over the root's lower edge, plus its gap: a top at 100, an edge
    // at -540 and a gap of 30 give 670.
    SlideTo(view->Owner().Child(0).RectIn(root).max.y - root.LocalRect().min.y + panel->second);
}

void ChatHub::ReturnToBottom() {
    const auto isOpen = [](const auto& panel) { return ContextMgr::Instance().ViewInOpenedList(panel.first); };
    // While another of the panels is still open, the strip keeps its height.
    if (!InHome() && std::ranges::none_of(kPanels, isOpen)) SlideTo(kBottomY);
}

void ChatHub::SlideTo(float y) {
    // A slide still under way would pull against the new one.
    Tweens::Kill(Owner());
    Tweens::MoveAnchoredAxis(Owner(), 1, y, kSlideSeconds);
}

}  // namespace Yoln
