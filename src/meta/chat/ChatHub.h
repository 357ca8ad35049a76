#pragma once

#include <deque>

#include "core/Prelude.h"
#include "meta/chat/UIChatVO.h"
#include "ui/screens/UiType.h"
#include "ui/toasts/SerializedObjectPool.h"

namespace Yoln {

class BaseView;
class ButtonObject;
struct ChatMessageItem;

/// The chat strip of the team room and of a match. It keeps the messages, shows the newest as fading lines and sends
/// what the player types. The player's own messages appear only once the server has relayed them.
///
/// Only the newest `kKeptPerChannel` messages of each channel are kept: anyone can flood the world channel, which would
/// otherwise grow every listening client's memory without end, and the window shows the newest anyway. A flood of one
/// channel does not push the other out.
class ChatHub final : public Component {
public:
    enum class ChatStatus { None, ShowMessage, EditMessage, Banned };

    static constexpr std::size_t kKeptPerChannel = 300;

    /// The hub that was created last.
    static inline Ref<ChatHub> Instance;

    static void Describe(Fields<ChatHub>& fields);

    /// In the lobby, as opposed to in battle.
    static bool InHome();
    static std::vector<std::string> GetQuikMsgList();
    /// What stands before a message's sender.
    static std::string TagOf(const UIChatVO& chat);
    /// Asks the player before leaving the present team for that of a recruitment post.
    static void onClickJoinTeam(const UIChatVO& post);

    /// Sends a text that is not blank, if it passes the account server's content check.
    void SendChat(std::string_view text);
    void SetChannel(ChatChannel channel);
    /// What the channel button reads.
    std::string ChannelCaption() const;
    /// Offers the channels beside that button, and calls back after a choice.
    void OpenChannelMenu(Node& button, std::function<void()> changed = {});
    /// In arrival order, all channels.
    std::vector<UIChatVOPtr> GetChanneledChatList() const { return receivedChat; }

    /// Show and hide the recruitment button.
    void OnShow();
    void OnHide();
    /// Restarts the lines' animations after `Tweens::KillAll`.
    void OnDOTweenKillAll();

    /// Where its template puts it.
    Vec2 anchorPosRaw{0};
    Color colorRed;
    Color colorBlue;
    Color colorYellow;
    Color colorWhite;

private:
    // ChatHub.cpp: the status, the input and the hub's place on the screen.
    void OnCreate() override;
    void OnDestroy() override;
    void BindControls();
    void SetView(ChatStatus newStatus);
    void BeginEditing();
    void StopEditing();
    void Submit(std::string text);
    void OnEndEdit(const std::string& text);
    void OnRenderMunuText(int index, Text& entry) const;
    void PostRecruitment();
    static bool IsViewOnTop(UiType type);
    void OpenWindow();
    void FollowWindow();
    void StayAbove(Ref<BaseView> view);
    void ReturnToBottom();
    void SlideTo(float y);

    // ChatHubMessages.cpp: what arrives, and the lines and toasts that show it.
    void Receive(const Sfs::Object& message, ChatChannel channel);
    void Keep(const UIChatVOPtr& chat);
    void ShowRecruitment(const UIChatVOPtr& post);
    void ShowLine(const UIChatVO& chat);
    void AnimateLine(ChatMessageItem& line);
    void HideOldestLine();
    void UpdateMessagesPosition();
    void LateUpdate() override;

    Ref<InputField> inputFieldchatHub;
    Ref<Node> messageItem;
    Ref<ButtonObject> btnBan, btnMax, btnQuik, btnUnBan, btnChat, inviteBtn, btnChannel;
    Ref<Text> lbChannel;

    ChatStatus status = ChatStatus::None;
    ChatChannel Channel = ChatChannel::Room;
    std::vector<UIChatVOPtr> receivedChat;
    /// Oldest first.
    std::deque<Ref<ChatMessageItem>> msgItemShowing;
    SerializedObjectPool msgPool;
    double lastinviteTime = -10;
    bool _behindWindow = false;
};

}  // namespace Yoln
