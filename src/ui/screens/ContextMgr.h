#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/MonoSingleton.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

class BaseView;

/// Opens and closes the screens. Every operation may be called from anywhere, a screen's own `Enter`, `Exit` and click
/// handlers included.
class ContextMgr final : public MonoSingleton<ContextMgr> {
public:
    /// Opens the context's screen: at once if it is cached, else when its template has loaded. An open screen is
    /// entered again with the new context; a second push while the template loads is dropped.
    void Push(ContextPtr nextContext, std::function<void(BaseView&)> loadFinished = {});
    /// Pushes a new `T`.
    template <class T, class... Args>
    void Open(Args&&... args) {
        Push(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// The back step: the top stacked screen gets `Exit` but no `Close`, and the one under it resumes.
    void Pop();
    /// `Exit` and `Close` for that screen. The front-most screen left is resumed, even when nothing was closed.
    void Close(UiType uiType);
    /// `Exit` and `Close` for every open screen. The dim background stays: the caller opens another next.
    void Close();
    /// Destroys every screen without `Exit` or `Close`, for a change of scene.
    void Clean();

    /// Without a type: the top of the stack, or the first overlay.
    void Pause(std::optional<UiType> uiType, bool isQueue);
    void Resume(std::optional<UiType> uiType);
    void Tolast(UiType ut, ContextPtr cContext);
    void HideCity() {}

    bool ViewInOpenedList(UiType uiType) const;
    /// The front-most open screen; absent when none is open.
    Ref<BaseView> FrontView() const { return FrontWith(nullptr); }
    /// Whether a push of that type is waiting for its template.
    bool ViewIsLoading(UiType uiType) const;
    ContextPtr PeekOrNull() const { return contextStack.empty() ? nullptr : contextStack.back(); }
    bool IsEmpty() const { return contextStack.empty(); }
    int ContextStackCount() const { return static_cast<int>(contextStack.size()); }
    /// The stacked screens, top last, and the overlays, newest last.
    const std::vector<ContextPtr>& ContextStack() const { return contextStack; }
    const std::vector<ContextPtr>& SingleList() const { return singleList; }

    /// While set, `Pop` does nothing and a push neither pauses nor enters.
    bool Frozen = false;

private:
    enum class Showing { Enter, Resume };
    enum class Leaving { Exit, ExitAndClose };

    void CompletePush(const ContextPtr& context, BaseView& view, const std::function<void(BaseView&)>& loadFinished);
    /// Enters or resumes a screen, after its blurred background is ready if it has one.
    void Show(const ContextPtr& context, Showing how);
    Routine RenderBlur(ContextPtr context, Showing how);
    void EnterOrResume(const ContextPtr& context, Showing how);
    void PauseScreen(const ContextPtr& context);
    /// For a context that has been taken out already.
    void Dismiss(ContextPtr context, Leaving how);
    void RemoveLoadingMark(UiType uiType);

    /// The front-most open screen that has the setting, or any without one.
    Ref<BaseView> FrontWith(bool BaseView::*setting) const;
    void CheckUseViewBg();
    void CheckBlur();

    std::vector<ContextPtr> contextStack;
    std::vector<ContextPtr> singleList;
    std::vector<UiType> _viewsInLoading;
    /// Pushes whose `Enter` is running and whose context is not placed yet.
    std::vector<ContextPtr> _entering;
    /// Open, but not entered: their blur was not ready.
    std::vector<ContextPtr> _unentered;
};

}  // namespace Yoln
