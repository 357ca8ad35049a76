#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

/// A screen that leaves showing and hiding to its animator's triggers.
class AnimateView : public BaseView {
public:
    static void Describe(Fields<AnimateView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;
    void Pause(const ContextPtr& context) override;
    void Resume(const ContextPtr& context) override;

private:
    Ref<Animator> _animator;
};

/// A base for panels that are shown and hidden by their owner instead of the context stack.
class BaseViewCtrl : public Component {
public:
    virtual void OnViewEnter() {}
    virtual void OnEnter() { Owner().SetActive(true); }
    virtual void OnExit() { Owner().SetActive(false); }
    virtual void OnViewExit() {}
    virtual void DestroySelf() { Destroy(Owner()); }
};

}  // namespace Yoln
