/*
 * Decides which screens are open and when each is entered, paused, resumed or closed. Push waits
 * for the screen's object; CompletePush then shows it and files its context in contextStack or
 * singleList, according to its viewMode. Show sends entries and resumptions through one routine,
 * which may wait for the blur. Until Enter has run, _unentered holds the context, so that a later
 * Resume becomes an Enter and no Pause or Exit comes too early. _entering holds a context that is
 * being shown but is not filed yet, so that Close can still find it.
 */
#include "ui/screens/ContextMgr.h"

#include <algorithm>
#include <ranges>

#include "ui/root/UiDefines.h"
#include "ui/screens/BaseView.h"
#include "ui/screens/ViewMgr.h"

namespace Yoln {

namespace {

constexpr std::string_view kRenderBlur = "RenderBlur";

Ref<BaseView> ScreenOf(const ContextPtr& context) {
    if (!context || !ViewMgr::HaveInstance() || !UiDefines::HaveInstance()) return nullptr;
    const Ref<Node> screen = ViewMgr::Instance().GetView(context->ViewType, UiDefines::Instance().ViewsRoot());
    return screen ? screen->Find<BaseView>() : nullptr;
}

int DepthOf(Ref<BaseView> view) {
    // A missing screen gets -1, below the lowest sibling index, so an existing one wins the
    // comparison.
    return view ? view->Owner().SiblingIndex() : -1;
}

ContextPtr FindIn(const std::vector<ContextPtr>& contexts, UiType type) {
    const auto match = std::ranges::find(contexts, type, &BaseContext::ViewType);
    return match == contexts.end() ? nullptr : *match;
}

ContextPtr TakeFrom(std::vector<ContextPtr>& contexts, UiType type) {
    ContextPtr context = FindIn(contexts, type);
    std::erase(contexts, context);
    return context;
}

}  // namespace

void ContextMgr::Push(ContextPtr nextContext, std::function<void(BaseView&)> loadFinished) {
    _viewsInLoading.push_back(nextContext->ViewType);
    const auto arrived = [this, nextContext, loadFinished](Node& screen) {
        // Close() and Clean drop the marks of screens still loading; such a screen is hidden on
        // arrival and never entered.
        if (std::ranges::count(_viewsInLoading, nextContext->ViewType) == 0) return screen.SetActive(false);
        CompletePush(nextContext, screen.Get<BaseView>(), loadFinished);
    };
    ViewMgr::Instance().GetView(nextContext->ViewType, UiDefines::Instance().ViewsRoot(), Bind(arrived));
}

void ContextMgr::CompletePush(const ContextPtr& context, BaseView& view,
                              const std::function<void(BaseView&)>& loadFinished) {
    const UiType type = context->ViewType;
    const bool stacked = view.viewMode == BaseView::Mode::Queue;
    // While Frozen, a push is filed in its list, but nothing is paused or entered.
    if (!Frozen) {
        if (stacked && !IsEmpty()) PauseScreen(PeekOrNull());
        _entering.push_back(context);
        _unentered.push_back(context);
        Show(context, Showing::Enter);
        // Enter may close its own screen, as a bulletin view without notices does. Close has then
        // taken the context out of _entering, and filing it now would bring back a closed screen.
        const bool closedMeanwhile = std::erase(_entering, context) == 0;
        if (closedMeanwhile) return;
    }

    for (auto* open : {&contextStack, &singleList}) {
        // Leaves one entry for each type across both lists. When the same context is pushed again,
        // its _unentered mark belongs to this push and must stay.
        if (const ContextPtr replaced = TakeFrom(*open, type); replaced != context) std::erase(_unentered, replaced);
    }
    (stacked ? contextStack : singleList).push_back(context);
    CheckUseViewBg();
    // Comes after the dim, so that when both belong to the same screen the blur ends up between
    // the dim and the screen.
    CheckBlur();
    RemoveLoadingMark(type);
    if (loadFinished) loadFinished(view);
}

void ContextMgr::Pop() {
    if (Frozen) return;
    if (const ContextPtr top = PeekOrNull()) {
        // Taken off before Dismiss, so that Exit sees the stack without it. The stack is read
        // again below, because Exit may have changed it.
        contextStack.pop_back();
        Dismiss(top, Leaving::Exit);
    }
    if (!IsEmpty()) Show(PeekOrNull(), Showing::Resume);
    CheckUseViewBg();
    CheckBlur();
}

void ContextMgr::Close(UiType uiType) {
    // An entry that was waiting for the blur is not lost: its context is still in _unentered, so
    // the Resume below enters it if it is in front.
    StopRoutine(kRenderBlur);
    ContextPtr closing;
    // One that is being entered stands in for the open context that it was about to replace.
    for (auto* contexts : {&contextStack, &singleList, &_entering}) {
        if (ContextPtr taken = TakeFrom(*contexts, uiType)) closing = std::move(taken);
    }
    if (closing) Dismiss(closing, Leaving::ExitAndClose);

    ContextPtr front = PeekOrNull();
    if (!singleList.empty() && DepthOf(ScreenOf(front)) < DepthOf(ScreenOf(singleList.back()))) {
        front = singleList.back();
    }
    // A stacked screen that is being entered has paused the top of the stack, and stays in front of it.
    const bool covered = front == PeekOrNull() && std::ranges::any_of(_entering, [](const ContextPtr& context) {
                             const auto view = ScreenOf(context);
                             return view && view->viewMode == BaseView::Mode::Queue;
                         });
    // This can reach a screen that was not paused, such as the top of the stack after an overlay
    // above it closes, so Resume must bear being repeated.
    if (front && !covered) Show(front, Showing::Resume);
    CheckUseViewBg();
    CheckBlur();
}

void ContextMgr::Close() {
    StopRoutine(kRenderBlur);
    std::vector<ContextPtr> closing = std::exchange(_entering, {});
    const auto add = [&](const ContextPtr& context) {
        if (!FindIn(closing, context->ViewType)) closing.push_back(context);
    };
    std::ranges::for_each(contextStack | std::views::reverse, add);
    std::ranges::for_each(singleList, add);
    // The lists are emptied before the first Exit runs, so whatever an Exit opens is kept apart
    // from the screens being closed.
    contextStack.clear();
    singleList.clear();
    _viewsInLoading.clear();
    for (const ContextPtr& context : closing) {
        // An earlier screen's exit may have opened this one anew.
        if (!ViewInOpenedList(context->ViewType)) Dismiss(context, Leaving::ExitAndClose);
    }
    CheckBlur();
}

void ContextMgr::Clean() {
    StopRoutine(kRenderBlur);
    // The contexts are dropped without Exit or Close. With both lists empty, the checks below hide
    // the dim and the blur.
    for (auto* contexts : {&contextStack, &singleList, &_entering, &_unentered}) contexts->clear();
    _viewsInLoading.clear();
    ViewMgr::Instance().Clean();
    CheckUseViewBg();
    CheckBlur();
    Frozen = false;
}

void ContextMgr::Pause(std::optional<UiType> uiType, bool isQueue) {
    const auto& contexts = isQueue ? contextStack : singleList;
    if (contexts.empty()) return;
    // Without a type this means the top of the stack or the oldest overlay. A type that is not
    // open gives null, which PauseScreen ignores.
    PauseScreen(uiType ? FindIn(contexts, *uiType) : isQueue ? contexts.back() : contexts.front());
}

void ContextMgr::Resume(std::optional<UiType> uiType) {
    ContextPtr context = uiType ? FindIn(singleList, *uiType) : PeekOrNull();
    if (!context && uiType) context = FindIn(contextStack, *uiType);
    // Skips Show, so it does not wait for the blur.
    EnterOrResume(context, Showing::Resume);
}

void ContextMgr::Tolast(UiType ut, ContextPtr cContext) {
    ViewMgr::Instance().ViewToLast(ut);
    TakeFrom(contextStack, ut);
    // Without a context the entry of that type just leaves the stack.
    if (!cContext) return;
    contextStack.push_back(cContext);
    EnterOrResume(cContext, Showing::Resume);
}

bool ContextMgr::ViewInOpenedList(UiType uiType) const {
    return FindIn(contextStack, uiType) || FindIn(singleList, uiType);
}

bool ContextMgr::ViewIsLoading(UiType uiType) const {
    // The mark outlasts the load until the push is complete, so ViewMgr is asked as well.
    return std::ranges::count(_viewsInLoading, uiType) > 0 && ViewMgr::Instance().ViewIsLoading(uiType);
}

void ContextMgr::Show(const ContextPtr& context, Showing how) {
    // All screens share one routine name, so showing a second screen replaces the wait of the
    // first.
    RestartRoutine(RenderBlur(context, how), kRenderBlur);
}

// Takes the context by value, because the routine can outlive the caller's reference while it
// waits.
Routine ContextMgr::RenderBlur(ContextPtr context, Showing how) {
    const Ref<BaseView> view = ScreenOf(context);
    if (view && view->UseBlur) {
        if (!UiDefines::Instance().BlurIsReady()) {
            // Hidden while the picture is taken, so that the screen does not appear in its own
            // blur.
            view->Owner().SetActive(false);
            UiDefines::Instance().SetBlur(true);
            while (!UiDefines::Instance().BlurIsReady()) co_await EndOfFrame();
        }
        UiDefines::Instance().SetBlurIndex(view);
    }
    EnterOrResume(context, how);
}

void ContextMgr::EnterOrResume(const ContextPtr& context, Showing how) {
    const Ref<BaseView> view = ScreenOf(context);
    if (!view) return;
    if (std::erase(_unentered, context) > 0 || how == Showing::Enter) return view->Enter(context);
    view->Resume(context);
}

void ContextMgr::PauseScreen(const ContextPtr& context) {
    const Ref<BaseView> view = ScreenOf(context);
    // A screen still waiting for Enter is skipped, as it has nothing to pause.
    if (view && std::ranges::count(_unentered, context) == 0)
        Guarded("pausing a screen", [&] { view->Pause(context); });
}

void ContextMgr::Dismiss(ContextPtr context, Leaving how) {
    RemoveLoadingMark(context->ViewType);
    const bool entered = std::erase(_unentered, context) == 0;
    // Pop does not stop the routine itself; without this, the wait would end by entering a screen
    // that has been dismissed.
    if (!entered) StopRoutine(kRenderBlur);
    const Ref<BaseView> view = ScreenOf(context);
    if (!view) return;
    view->Owner().SetSiblingIndex(0);
    if (!entered) return view->Owner().SetActive(false);
    Guarded("closing a screen", [&] {
        view->Exit(context);
        // Exit may destroy the screen, as UIBulletinView does, so the reference is tested again
        // before Close.
        if (how == Leaving::ExitAndClose && view) view->Close(context);
    });
}

void ContextMgr::RemoveLoadingMark(UiType uiType) {
    const auto mark = std::ranges::find(_viewsInLoading, uiType);
    // Removes a single mark, since two pushes of the same type have one each.
    if (mark != _viewsInLoading.end()) _viewsInLoading.erase(mark);
}

// Finds the open screen with the highest sibling index that has the setting; a null setting
// accepts any screen.
Ref<BaseView> ContextMgr::FrontWith(bool BaseView::*setting) const {
    Ref<BaseView> front;
    for (const auto* contexts : {&contextStack, &singleList}) {
        for (const ContextPtr& context : *contexts) {
            const Ref<BaseView> view = ScreenOf(context);
            if (view && (!setting || (*view).*setting) && DepthOf(view) > DepthOf(front)) front = view;
        }
    }
    return front;
}

void ContextMgr::CheckUseViewBg() {
    if (UiDefines::HaveInstance()) UiDefines::Instance().SetViewBg(FrontWith(&BaseView::UseViewBg));
}

void ContextMgr::CheckBlur() {
    if (!UiDefines::HaveInstance()) return;
    const Ref<BaseView> front = FrontWith(&BaseView::UseBlur);
    // Only moves the blur; RenderBlur is what asks for a picture.
    if (front) return UiDefines::Instance().SetBlurIndex(front);
    UiDefines::Instance().SetBlur(false);
}

}  // namespace Yoln
