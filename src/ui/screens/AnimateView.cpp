/*
 * Turns the stages of a screen's life into animator triggers, so the template's animator must know
 * OnEnter, OnExit, OnPause and OnResume.
 */
#include "ui/screens/AnimateView.h"

#include "engine/anim/Animator.h"

namespace Yoln {

void AnimateView::Describe(Fields<AnimateView>& fields) {
    fields.Inherit<BaseView>().Add("_animator", &AnimateView::_animator);
}

void AnimateView::Enter(const ContextPtr&) {
    _animator->SetTrigger("OnEnter");
}

void AnimateView::Exit(const ContextPtr&) {
    _animator->SetTrigger("OnExit");
}

void AnimateView::Pause(const ContextPtr&) {
    _animator->SetTrigger("OnPause");
}

void AnimateView::Resume(const ContextPtr&) {
    _animator->SetTrigger("OnResume");
}

}  // namespace Yoln
