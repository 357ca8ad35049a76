#pragma once

#include "meta/chat/UIChatVO.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

namespace Engine {
class ListItem;
}
class ButtonObject;

using ChatContext = PlainContext<UiType::UIChatView>;

/// The chat window: all that the hub has received, in both channels. It sends through the hub.
class UIChatView final : public OneShotView {
public:
    static void Describe(Fields<UIChatView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void Submit(std::string text);
    void OnChannelChanged();
    void ShowNewest();
    Ref<ListItem> OnRenderChatItem(int index);

    Ref<RecyclingList> scrollView;
    Ref<InputField> inputFielduIChatView;
    Ref<ButtonObject> btnQuik;
    Ref<ButtonObject> btnMin;
    Ref<ButtonObject> btnChannel;
    Ref<ButtonObject> btnSend;
    Ref<Node> emptyTip;
    std::vector<UIChatVOPtr> chatList;
};

}  // namespace Yoln
