#pragma once

#include "net/account/MailVO.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// One mail. Opening it marks it read.
class UIMailDetailView final : public OneShotView {
public:
    static void Describe(Fields<UIMailDetailView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void OnCreate() override;

    const MailVOPtr& Mail() const;
    void SetView();
    void OnButtonClick(Ref<ButtonObject> button);
    void OnBtnBackClick() { CloseSelf(); }

    Ref<ButtonObject> btnBack;
    Ref<ButtonObject> buttonGet;
    Ref<ButtonObject> btnDelete;
    Ref<CanvasGroup> itemList;
    Ref<Text> content;
    Ref<Text> title;
    /// The date.
    Ref<Text> title1;
    /// The caption over the attachments.
    Ref<Node> canGetTT;
    /// Characters to a line.
    int lineCount = 28;
};

}  // namespace Yoln
