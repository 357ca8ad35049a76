#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

using InviteContext = PlainContext<UiType::UIInviteView>;
using UIBountyPopContext = PlainContext<UiType::UIBountyPop>;

/// Explains how to invite players.
class UIInviteView final : public OneShotView {
public:
    static void Describe(Fields<UIInviteView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    Ref<ButtonObject> btnBack;
    Ref<ButtonObject> buttonGet;
};

/// Explains the bounty mode. A tap anywhere closes it.
class UIBountyPop final : public OneShotView {
public:
    void Enter(const ContextPtr& context) override;
};

}  // namespace Yoln
