/*
 * Gives screens their common life cycle and announces its stages as events. Enter stores the
 * context that CloseSelf and DestroySelf later depend on, so both do nothing before the first
 * entry. CloseSelf goes through ContextMgr, which keeps its lists in step, while DestroySelf only
 * has ViewMgr free the object. HidingView and OneShotView add hiding on exit and destruction on
 * close.
 */
#include "ui/screens/BaseView.h"

#include "core/events/EventMgr.h"
#include "ui/root/UiDefines.h"
#include "ui/screens/ContextMgr.h"
#include "ui/screens/ViewEvents.h"
#include "ui/screens/ViewMgr.h"

namespace Yoln {

void BaseView::Describe(Fields<BaseView>& fields) {
    fields.Add("UseViewBg", &BaseView::UseViewBg)
        .Add("UseBlur", &BaseView::UseBlur)
        .Add("viewMode", &BaseView::viewMode, {"Queue", "Single"})
        .Add("offSetYY", &BaseView::offSetYY)
        .Add("offSetXX", &BaseView::offSetXX)
        .Add("m_slideFromScreenLeft", &BaseView::m_slideFromScreenLeft)
        .Add("m_slideFromScreenRight", &BaseView::m_slideFromScreenRight);
}

void BaseView::Enter(const ContextPtr& context) {
    Node& screen = Owner();
    _swipe.SetUp(screen, m_slideFromScreenLeft, m_slideFromScreenRight);
    Context = context;
    // Keeps the template's lower offsets and replaces the upper ones with offSetXX and offSetYY.
    screen.SetOffsets(screen.OffsetMin(), Vec2(offSetXX, offSetYY));
    screen.MoveToFront();
    screen.SetActive(true);
    // Sent last, so that listeners find the screen active, in front and with its new context.
    Dispatch(ViewEvents::OnViewEnter, Ref<BaseView>(this));
}

void BaseView::Exit(const ContextPtr&) {
    Dispatch(ViewEvents::OnViewExit, Ref<BaseView>(this));
}

void BaseView::Pause(const ContextPtr&) {
    Owner().SetActive(false);
    Dispatch(ViewEvents::OnViewPause, Ref<BaseView>(this));
}

void BaseView::Resume(const ContextPtr&) {
    Owner().SetActive(true);
    Dispatch(ViewEvents::OnViewResume, Ref<BaseView>(this));
}

void BaseView::Close(const ContextPtr&) {}

void BaseView::DestroySelf() {
    if (Context && ViewMgr::HaveInstance()) ViewMgr::Instance().DestroyView(Context->ViewType);
}

void BaseView::CloseSelf() {
    if (Context) ContextMgr::Instance().Close(Context->ViewType);
}

void BaseView::EnableSlideEvent(bool enable) {
    _swipe.Enable(enable);
}

void BaseView::Update() {
    _swipe.Update();
}

void BaseView::OnDisable() {
    // A screen that was never entered was never seen, and no finger is on its way to it.
    if (Context && UiDefines::HaveInstance()) UiDefines::Instance().Withdraw(*this);
    // Also runs on Pause, which deactivates the screen, and there it comes before the OnViewPause
    // event.
    OnViewDisable();
}

void BaseView::OnMessage(std::string_view name, const std::string&) {
    if (name == "OnSlideFromScreenLeft") OnSlideFromScreenLeft();
}

void HidingView::Exit(const ContextPtr& context) {
    // The exit event goes out while the screen is still active; hiding it afterwards triggers
    // OnDisable.
    BaseView::Exit(context);
    Owner().SetActive(false);
}

void OneShotView::Close(const ContextPtr& context) {
    HidingView::Close(context);
    // Stays last, because it frees the object that this method runs on.
    DestroySelf();
}

}  // namespace Yoln
