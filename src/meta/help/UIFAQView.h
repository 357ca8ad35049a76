#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// The help screen: the strategy guide on one page, questions and answers on the other.
class UIFAQView final : public OneShotView {
public:
    static void Describe(Fields<UIFAQView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void OnSlideFromScreenLeft() override { CloseSelf(); }
    void SetView(bool isBaike);
    Routine FillPage(bool isBaike);

    Ref<ButtonObject> buttonback;
    Ref<Toggle> tgBaike;
    Ref<Toggle> tgFaq;
    /// Its first two children are the models below, which stay hidden.
    Ref<Node> content;
    Ref<Node> baike;
    Ref<Node> faq;
};

}  // namespace Yoln
