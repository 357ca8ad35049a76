#pragma once

#include <string>

#include "core/Prelude.h"
#include "ui/screens/BaseContext.h"
#include "ui/screens/EdgeSwipe.h"

namespace Yoln {

/// The component on the root of every screen's template. `ContextMgr` drives it; an override runs the base first.
///
/// Most screens derive from `HidingView` or `OneShotView` below.
class BaseView : public Component {
public:
    enum class Mode {
        Queue,   ///< stacked: it pauses the screen under it, and the back step pops it
        Single,  ///< an overlay beside the stack
    };

    static void Describe(Fields<BaseView>& fields);

    virtual void Enter(const ContextPtr& context);
    /// Does not hide the screen.
    virtual void Exit(const ContextPtr& context);
    virtual void Pause(const ContextPtr& context);
    virtual void Resume(const ContextPtr& context);
    /// Follows `Exit`, except after a back step.
    virtual void Close(const ContextPtr& context);

    /// Frees the screen's object; its next opening loads the template again.
    void DestroySelf();
    void EnableSlideEvent(bool enable);

    /// Of the last entry.
    ContextPtr Context;
    bool UseViewBg = true;
    bool UseBlur = false;
    Mode viewMode = Mode::Queue;
    int offSetYY = 0;
    int offSetXX = 0;

protected:
    /// Throws unless the last entry's context is a `T`.
    template <class T>
    T& ContextAs() const {
        if (!Context) Detail::ThrowAbsent(typeid(T));
        return dynamic_cast<T&>(*Context);
    }
    /// `ContextMgr::Close` of this screen's type.
    void CloseSelf();
    /// The back step of an edge swipe, for a template that sets `m_slideFromScreenLeft: OnSlideFromScreenLeft`.
    virtual void OnSlideFromScreenLeft() {}

    /// Follows the edge swipe; an override must call it.
    void Update() override;
    /// Keeps a tap meant for the screen from landing on what its going uncovers, then calls `OnViewDisable`.
    void OnDisable() final;
    /// For what a screen does when it is hidden or destroyed, after the pointer has been withdrawn from it.
    virtual void OnViewDisable() {}
    void OnMessage(std::string_view name, const std::string& argument) override;

private:
    /// The messages that a swipe from each edge sends to this node. Without either, the gesture is off.
    std::string m_slideFromScreenLeft;
    std::string m_slideFromScreenRight;
    EdgeSwipe _swipe;
};

/// A screen that hides on exit and stays cached.
class HidingView : public BaseView {
public:
    void Exit(const ContextPtr& context) override;
};

/// A screen that hides on exit and frees its object on close.
class OneShotView : public HidingView {
public:
    void Close(const ContextPtr& context) override;
};

}  // namespace Yoln
