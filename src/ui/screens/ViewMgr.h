#pragma once

#include <functional>
#include <map>

#include "core/MonoSingleton.h"
#include "ui/screens/UiType.h"

namespace Yoln {

/// The cache of screen objects, one for each `UiType`.
class ViewMgr final : public MonoSingleton<ViewMgr> {
public:
    /// Hands over the screen's object as the last child of `parent`: at once if cached, else when its template has
    /// loaded. A request for a type that is already loading gets no answer, nor does one whose load fails; during a
    /// match such a failure leaves the match for home through the dialog of missing content.
    void GetView(UiType uiType, Node& parent, std::function<void(Node&)> loadFinished);
    /// The cached object, moved under `parent`; absent when there is none.
    Ref<Node> GetView(UiType uiType, Node& parent);

    bool InViewsCache(UiType uiType) const { return _views.contains(uiType); }
    bool ViewIsShowing(UiType uiType) const;
    bool ViewIsLoading(UiType uiType) const { return _resStatus.contains(uiType) && !InViewsCache(uiType); }

    /// Destroys the object at the end of the frame and forgets it now.
    void DestroyView(UiType uiType);
    /// Destroys every object now. Templates still loading are discarded when they arrive.
    void Clean();
    void ViewToLast(UiType uiType);
    void HideView(UiType uiType);

private:
    Ref<Node> Cached(UiType uiType) const;

    std::map<UiType, Ref<Node>> _views;
    /// The number of the load that each loading or cached type came from.
    std::map<UiType, int> _resStatus;
    int _loadCount = 0;
};

}  // namespace Yoln
