/*
 * Loads an overlay of the tutorial asynchronously, places a copy of it and hands that to the
 * caller, who can then pass it to `DismissOnTap` to make its button lead on to the next step.
 */
#include "battle_ui/GuideOverlay.h"

#include "core/resources/ResourceMgr.h"
#include "core/scenes/SceneMgr.h"
#include "engine/scene/Template.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void GuideOverlay::Place(Component& owner, const std::string& name, Ref<Node> parent,
                         std::function<void(Node&)> placed) {
    // "GuideMoney", for example, gives "Prefabs/Guide/Components/GuideMoney"; the bare name then
    // picks the template within it.
    std::string archive = "Prefabs/Guide/Components/" + name;
    // The overlay's tap is the tutorial's only way on, so without it the tutorial could never end.
    const auto arrived = [archive, parent, placed = std::move(placed)](const TemplatePtr& source) {
        if (!source) return static_cast<void>(SceneMgr::Instance().MissingInMatch(archive));
        if (parent) placed(Instantiate(*source, parent));
    };
    ResourceMgr::Instance().Load<Template>(archive, name, owner.Bind(arrived));
}

void GuideOverlay::DismissOnTap(Node& overlay, std::function<void()> next) {
    // The search covers inactive nodes too, so a button that is still hidden is found. The overlay
    // is only hidden by the tap, not destroyed.
    overlay.FindInChildren<ButtonObject>(Search::IncludeInactive)->SetOnClick([&overlay, next = std::move(next)] {
        overlay.SetActive(false);
        if (next) next();
    });
}

}  // namespace Yoln
