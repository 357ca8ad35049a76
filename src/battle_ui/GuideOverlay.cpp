#include "battle_ui/GuideOverlay.h"

#include "core/resources/ResourceMgr.h"
#include "engine/scene/Template.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void GuideOverlay::Place(Component& owner, const std::string& name, Ref<Node> parent,
                         std::function<void(Node&)> placed) {
    const auto arrived = [parent, placed = std::move(placed)](const TemplatePtr& source) {
        if (source && parent) placed(Instantiate(*source, parent));
    };
    ResourceMgr::Instance().Load<Template>("Prefabs/Guide/Components/" + name, name, owner.Bind(arrived));
}

void GuideOverlay::DismissOnTap(Node& overlay, std::function<void()> next) {
    overlay.FindInChildren<ButtonObject>(Search::IncludeInactive)->SetOnClick([&overlay, next = std::move(next)] {
        overlay.SetActive(false);
        if (next) next();
    });
}

}  // namespace Yoln
