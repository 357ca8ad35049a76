/*
 * Shows the hub's messages in a recycling list and sends what the player types or picks. Texts
 * from the input field, the send button and the quick phrases all meet in `Submit`, which passes
 * them to the hub; they show up here only through the hub's events. Each event replaces `chatList`
 * and calls `ShowNewest`, after which the list asks `OnRenderChatItem` for rows by index.
 */
#include "meta/chat/UIChatView.h"

#include "core/events/EventMgr.h"
#include "engine/TextBreaks.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "meta/chat/ChatHub.h"
#include "meta/chat/ChatMessageItem.h"
#include "meta/chat/UIChatQuikView.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

/// A longer message wraps, at the width that its template gives.
constexpr std::size_t kLongestUnwrapped = 18;

std::string_view TemplateFor(const UIChatVO& chat) {
    if (chat.teamVO) return chat.IsMyMessage() ? "MyInviteItem" : "InviteItem";
    return chat.IsMyMessage() ? "MyChatItem" : "ChatItem";
}

Color TagColor(const ChatHub& hub, const UIChatVO& chat) {
    if (!ChatHub::InHome()) return chat.IsMyMessage() ? hub.colorYellow : hub.colorBlue;
    // Tested before the sender, so at home the player's own post for the own team is blue, not
    // yellow. Another player's world message without a team is red.
    if (chat.IsMyTeamMessage()) return hub.colorBlue;
    return chat.IsMyMessage() ? hub.colorYellow : hub.colorRed;
}

}  // namespace

void UIChatView::Describe(Fields<UIChatView>& fields) {
    fields.Inherit<BaseView>()
        .Add("scrollView", &UIChatView::scrollView)
        .Add("inputFielduIChatView", &UIChatView::inputFielduIChatView)
        .Add("btnQuik", &UIChatView::btnQuik)
        .Add("btnMin", &UIChatView::btnMin)
        .Add("btnChannel", &UIChatView::btnChannel)
        .Add("btnSend", &UIChatView::btnSend)
        .Add("emptyTip", &UIChatView::emptyTip);
}

void UIChatView::OnCreate() {
    scrollView->Init(0, [this](int index) { return OnRenderChatItem(index); });
    inputFielduIChatView->onSubmit = [this](const std::string& text) { Submit(text); };
    btnSend->SetOnClick([this] { Submit(inputFielduIChatView->GetText()); });
    btnMin->SetOnClick([this] { CloseSelf(); });
    btnQuik->SetOnClick([this] {
        // A dismissed phrase list calls this with an empty text, which `Submit` ignores.
        const auto say = Bind([this](const std::string& phrase) { Submit(phrase); });
        ContextMgr::Instance().Open<UIChatQuikViewContext>(btnQuik->Owner(), say);
    });
    btnChannel->SetOnClick(
        [this] { ChatHub::Instance->OpenChannelMenu(btnChannel->Owner(), Bind([this] { OnChannelChanged(); })); });
}

void UIChatView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    OnChannelChanged();
    // The channel can be chosen only at home; elsewhere the button keeps its caption but loses its
    // picture.
    btnChannel->SetEnabled(ChatHub::InHome());
    btnChannel->TargetImage->SetEnabled(ChatHub::InHome());
    Listen(ChatEvents::ChatList, *this, [this](const std::vector<UIChatVOPtr>& all) {
        chatList = all;
        ShowNewest();
    });
    // The hub has kept the message, and let its channel's oldest go.
    Listen(ChatEvents::ChatMessage, *this, [this](const UIChatVOPtr&) {
        chatList = ChatHub::Instance->GetChanneledChatList();
        ShowNewest();
    });
    // A window that was slow to load has missed the hub's list.
    chatList = ChatHub::Instance->GetChanneledChatList();
    ShowNewest();
}

void UIChatView::Exit(const ContextPtr& context) {
    OneShotView::Exit(context);
    // Ends both subscriptions made in `Enter`, whose handlers use this view.
    UnlistenAll(*this);
}

// Takes a copy, so clearing the input field below cannot touch the text. The focus goes back to
// the field so that the player can type on.
void UIChatView::Submit(std::string text) {
    if (text.empty()) return;
    ChatHub::Instance->SendChat(text);
    inputFielduIChatView->SetText({});
    inputFielduIChatView->Focus();
}

void UIChatView::OnChannelChanged() {
    btnChannel->Owner().FindInChildren<Text>()->SetText(ChatHub::Instance->ChannelCaption());
}

void UIChatView::ShowNewest() {
    const int count = static_cast<int>(chatList.size());
    emptyTip->SetActive(count == 0);
    scrollView->SetCount(count, true);
    // After `SetCount`, so that the last index is known to the list. An empty list is skipped, as
    // its last index would be -1.
    if (count > 0) scrollView->JumpTo(count - 1);
}

Ref<ListItem> UIChatView::OnRenderChatItem(int index) {
    // An index outside the messages gets no row.
    if (index < 0 || index >= std::ssize(chatList)) return {};
    const UIChatVOPtr chat = chatList[index];
    const ChatHub& hub = *ChatHub::Instance;
    ListItem& row = scrollView->NewItem(TemplateFor(*chat));
    const auto& item = row.Owner().Get<ChatMessageItem>();
    item.SetTag(ChatHub::TagOf(*chat), TagColor(hub, *chat));
    item.SetSpeaker(chat->UserName, chat->IsMyMessage() ? hub.colorYellow : hub.colorWhite);
    // An invitation puts its heading, which invites the reader to team up, on a line of its own
    // above the message.
    item.lbMessage->SetLiteral(chat->teamVO ? "邀请组队\n" + chat->Msg : chat->Msg);
    if (!chat->teamVO) {
        // Up to 18 characters the row takes the text's own width; from 19 on the layout element
        // holds it to the template's width. It is set both ways because a reused row may carry the
        // other state.
        item.lbMessage->Owner().Get<LayoutElement>().SetEnabled(TextBreaks::CountCharacters(chat->Msg) >
                                                                kLongestUnwrapped);
    } else if (item.btnJoin) {
        // Only another player's post for another team can be joined. A post in the room channel
        // counts as the own team's and shows no button.
        item.btnJoin->Owner().SetActive(!chat->IsMyMessage() && !chat->IsMyTeamMessage());
        // The handler shares ownership of the message, which thus outlives a replaced `chatList`.
        item.btnJoin->SetOnClick([chat] { ChatHub::onClickJoinTeam(*chat); });
    }
    // Hides the picture that a reused row may still have from its last message, before the new one
    // is requested.
    item.icon->Owner().SetActive(false);
    UIUtils::SetAvatar(item.icon, chat->IconUrl);
    // The texts and the wrapping above change the row's size, so it is laid out before the list
    // gets it.
    RebuildLayout(row.Owner());
    return row;
}

}  // namespace Yoln
