#include <ranges>

#include "battle/BattleSimulator.h"
#include "core/config/records/Hero.h"
#include "core/events/EventMgr.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "home/page/UIHomeBattleView.h"
#include "meta/chat/ChatHub.h"
#include "meta/chat/ChatMessageItem.h"
#include "net/records/UserVo.h"
#include "ui/toasts/Toptip.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr std::size_t kMostLinesInLobby = 12;
constexpr std::size_t kMostLinesInBattle = 3;
constexpr float kWidestLine = 800;
constexpr float kLineGap = 20;
/// How long a line takes to step back from a toast, or to come back after it.
constexpr float kYieldSeconds = 0.2f;
constexpr Color kDisabledText{0.5f, 0.5f, 0.5f, 1};

/// The screens that a recruitment toast does not interrupt.
constexpr std::array kUndisturbed{UiType::UICostPopView,       UiType::UIConfirmView,    UiType::UIOpenBoxView,
                                  UiType::UIOpenBoxResultView, UiType::UIGetItemView,    UiType::UIHomeLostWinView,
                                  UiType::UISkillUpgradeView,  UiType::UIHomeCardUpView, UiType::UIHomeHeroUpView,
                                  UiType::UIBuyPassView,       UiType::UICashPonView,    UiType::UIGetGoldView,
                                  UiType::UIAskMallView};

std::string LobbyTag(const UIChatVO& chat) {
    if (chat.teamVO) return chat.IsMyMessage() ? "【世界】" : "【招募】";
    return chat.Channel == ChatChannel::World ? "【世界】" : "【房间】";
}

/// Prefers what the match or the team knows of the sender to what the message says.
void ResolveSender(UIChatVO& chat) {
    const UserVoPtr sender = ChatHub::InHome() ? UIHomeBattleView::QueryUser(chat.FromUserId)
                                               : BattleSimulator::Instance().QueryUser(chat.FromUserId);
    if (sender) {
        chat.UserName = sender->NickName;
        chat.IconUrl = sender->Avatar;
    }
    if (ChatHub::InHome()) {
        chat.HeroName = LobbyTag(chat);
    } else if (sender && sender->heroVo && sender->heroVo->Conf()) {
        chat.HeroName = sender->heroVo->Conf()->Name();
    }
}

/// Where the panel of a text that is too long comes to rest.
float ScrollEnd(float width) {
    const float excess = width - kWidestLine;
    return -excess - (excess > 100 ? 10.0f : 100.0f);
}

}  // namespace

void ChatHub::Receive(const Sfs::Object& message, ChatChannel channel) {
    const auto chat = UIChatVO::Read(message);
    if (!chat) return;
    chat->Channel = channel;
    ResolveSender(*chat);
    if (chat->UserName.empty()) return;

    Keep(chat);
    if (status != ChatStatus::Banned) chat->teamVO ? ShowRecruitment(chat) : ShowLine(*chat);
    Dispatch(ChatEvents::ChatMessage, chat);
}

void ChatHub::Keep(const UIChatVOPtr& chat) {
    receivedChat.push_back(chat);
    const auto sameChannel = [&](const UIChatVOPtr& kept) { return kept->Channel == chat->Channel; };
    if (std::cmp_greater(std::ranges::count_if(receivedChat, sameChannel), kKeptPerChannel)) {
        receivedChat.erase(std::ranges::find_if(receivedChat, sameChannel));
    }
}

void ChatHub::ShowRecruitment(const UIChatVOPtr& post) {
    if (!ToptipManager::HaveInstance() || std::ranges::any_of(kUndisturbed, IsViewOnTop)) return;
    const Ref<Toptip> toast = ToptipManager::Instance().AddItem({}, {}, "ToptipInvite", post->teamVO->Code);
    const auto close = [toast] { ToptipManager::Instance().HideItem(toast); };
    toast->label2->Owner().FindInParents<ButtonObject>()->SetOnClick(close);

    auto& item = toast->Owner().Get<ChatMessageItem>();
    item.SetTag(post->UserName, post->IsMyMessage() ? colorYellow : post->IsMyTeamMessage() ? colorBlue : colorRed);
    item.SetSpeaker("邀请组队", colorWhite);
    item.lbMessage->SetLiteral(post->Msg);

    const bool canJoin = !post->IsMyMessage() && !post->IsMyTeamMessage();
    item.btnJoin->SetEnabled(canJoin);
    item.btnJoin->Owner()
        .FindInChildren<Text>(Search::IncludeInactive)
        ->SetColor(canJoin ? Color::White() : kDisabledText);
    // A join that cannot be had must not look like one; the toast is pooled, so the face is put back too.
    if (canJoin) {
        if (item.btnJoin->TargetImage) item.btnJoin->TargetImage->SetMaterial(nullptr);
    } else {
        UIUtils::SetUIGray(item.btnJoin->TargetImage);
    }
    item.btnJoin->SetOnClick([post, close] {
        onClickJoinTeam(*post);
        close();
    });
}

void ChatHub::ShowLine(const UIChatVO& chat) {
    auto& line = msgPool.Get().Get<ChatMessageItem>();
    // A line may have gone back to the pool while it stepped back from a toast.
    line.body->SetAlpha(1);
    line.body->blocksRaycasts = true;
    const bool mine = chat.IsMyMessage();
    const bool friendly = !InHome() || chat.IsMyTeamMessage();
    line.SetTag(TagOf(chat), mine ? colorYellow : friendly ? colorBlue : colorRed);
    line.SetSpeaker(mine ? "我：" : chat.UserName + "：", mine ? colorYellow : colorWhite);
    line.lbMessage->SetLiteral(chat.Msg);
    ButtonObject::Get(line.Owner()).SetOnClick([this] { BeginEditing(); });
    AnimateLine(line);

    msgItemShowing.emplace_back(line);
    while (msgItemShowing.size() > (InHome() ? kMostLinesInLobby : kMostLinesInBattle)) HideOldestLine();
    SetView(status == ChatStatus::EditMessage ? status : ChatStatus::ShowMessage);
}

void ChatHub::AnimateLine(ChatMessageItem& line) {
    line.Owner().Get<CanvasGroup>().SetAlpha(1);
    line.messageItem->Rebuild();
    line.messageItem->GetTween().OnComplete([this] { HideOldestLine(); });
    line.messageItem->Play();

    Node& panel = line.panel->Owner();
    RebuildLayout(panel);
    const float width = panel.Size().x;
    line.Owner().SetSize({std::min(width, kWidestLine), line.Owner().Size().y});
    panel.SetAnchoredPosition(Vec2(0));
    if (width <= kWidestLine) return;
    line.panel->to = Vec3(ScrollEnd(width), 0, 0);
    line.panel->Rebuild();
    line.panel->Play();
}

void ChatHub::HideOldestLine() {
    if (msgItemShowing.empty()) return;
    ChatMessageItem& line = *msgItemShowing.front();
    msgItemShowing.pop_front();
    line.messageItem->Kill();
    line.panel->Kill();
    msgPool.Release(line.Owner());
    if (msgItemShowing.empty() && status == ChatStatus::ShowMessage) SetView(ChatStatus::None);
}

void ChatHub::UpdateMessagesPosition() {
    const float direction = InHome() ? -1 : 1;
    const Node& input = inputFieldchatHub->Owner();
    float y = input.AnchoredPosition().y;
    // The newest line takes the input's place when neither that nor the chat button is there.
    if (status == ChatStatus::ShowMessage) y -= direction * (input.Size().y + kLineGap);
    for (const Ref<ChatMessageItem>& line : std::views::reverse(msgItemShowing)) {
        y += direction * (line->Owner().Size().y + kLineGap);
        line->Owner().SetAnchoredPosition({0, y});
    }
}

void ChatHub::LateUpdate() {
    // A panel that raises the strip in a match brings its lines up to where toasts stand. A line under a toast steps
    // back until it has gone, rather than show through around it.
    const float step = Time::Delta() / kYieldSeconds;
    for (const Ref<ChatMessageItem>& line : msgItemShowing) {
        const Node& node = line->Owner();
        const bool covered = ToptipManager::Covers(node.FindInParents<Canvas>()->ScreenRect(node));
        CanvasGroup& body = *line->body;
        body.SetAlpha(body.Alpha() + (covered ? -step : step));
        body.blocksRaycasts = !covered;
    }
}

void ChatHub::OnDOTweenKillAll() {
    for (const Ref<ChatMessageItem>& line : msgItemShowing) AnimateLine(*line);
}

std::string ChatHub::TagOf(const UIChatVO& chat) {
    return InHome() || chat.HeroName.empty() ? chat.HeroName : "【" + chat.HeroName + "】";
}

}  // namespace Yoln
