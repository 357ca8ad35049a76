/*
 * Keeps one node for each screen type and loads the template of a type that has none. A request
 * that finds no node starts a numbered load, whose callback instantiates, caches and hands over
 * the node if that number is still current.
 */
#include "ui/screens/ViewMgr.h"

#include "core/resources/ResourceMgr.h"
#include "core/scenes/SceneMgr.h"
#include "engine/scene/Template.h"

namespace Yoln {

void ViewMgr::GetView(UiType uiType, Node& parent, std::function<void(Node&)> loadFinished) {
    if (const Ref<Node> view = GetView(uiType, parent)) {
        view->MoveToFront();
        if (loadFinished) loadFinished(*view);
        return;
    }
    if (ViewIsLoading(uiType)) return;

    // An entry may outlive its node. It has to go, since ViewIsLoading takes a type with an entry
    // for cached.
    _views.erase(uiType);
    const int load = _resStatus[uiType] = ++_loadCount;
    const auto arrived = [this, uiType, load, root = Ref<Node>(parent), loadFinished](const TemplatePtr& source) {
        const auto mark = _resStatus.find(uiType);
        // If Clean runs during load 3 and the type is requested again as load 4, the arrival of 3
        // ends here and only 4 builds a node.
        if (mark == _resStatus.end() || mark->second != load) return;
        if (!source || !root) {
            // Without this the type would count as loading for good and later requests would be
            // dropped.
            _resStatus.erase(mark);
            // A match goes on only through its screens; at home the screen stays shut and the page stays usable.
            if (!source) SceneMgr::Instance().MissingInMatch(Path(uiType));
            return;
        }
        Node& view = Instantiate(*source, root);
        view.SetLayer(root->GetLayer());
        view.name = Name(uiType);
        _views[uiType] = view;
        if (loadFinished) loadFinished(view);
    };
    ResourceMgr::Instance().Load<Template>(Path(uiType), Name(uiType), Bind(arrived));
}

Ref<Node> ViewMgr::GetView(UiType uiType, Node& parent) {
    const Ref<Node> view = Cached(uiType);
    if (view) view->SetParent(parent);
    return view;
}

bool ViewMgr::ViewIsShowing(UiType uiType) const {
    const Ref<Node> view = Cached(uiType);
    return view && view->IsActive();
}

void ViewMgr::DestroyView(UiType uiType) {
    // A type still loading has no entry, so its load goes on; Clean does drop such loads.
    if (!InViewsCache(uiType)) return;
    Destroy(Cached(uiType));
    _views.erase(uiType);
    _resStatus.erase(uiType);
}

void ViewMgr::Clean() {
    _resStatus.clear();
    // The map is emptied first, so code that runs during the destruction finds no half-destroyed
    // screens in it.
    for (const auto& [type, view] : std::exchange(_views, {})) DestroyImmediate(view);
}

void ViewMgr::ViewToLast(UiType uiType) {
    if (const Ref<Node> view = Cached(uiType)) {
        view->SetActive(true);
        view->MoveToFront();
    }
}

void ViewMgr::HideView(UiType uiType) {
    if (const Ref<Node> view = Cached(uiType)) view->SetActive(false);
}

Ref<Node> ViewMgr::Cached(UiType uiType) const {
    const auto entry = _views.find(uiType);
    return entry == _views.end() ? nullptr : entry->second;
}

}  // namespace Yoln
