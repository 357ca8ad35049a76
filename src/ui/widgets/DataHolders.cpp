/*
 * Exposes the fields of two small components by name, and puts a node back at its stored position
 * on a direct call or a message.
 */
#include "ui/widgets/DataHolders.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Yoln {

void FirePointComponent::Describe(Fields<FirePointComponent>& fields) {
    fields.Add("m_fireImage", &FirePointComponent::m_fireImage)
        .Add("m_HalfImage", &FirePointComponent::m_HalfImage)
        .Add("m_effect", &FirePointComponent::m_effect);
}

void InitializedPosition::Describe(Fields<InitializedPosition>& fields) {
    fields.Add("position", &InitializedPosition::position);
}

void InitializedPosition::Initialize() {
    // Under a canvas the stored position counts as an anchored one, so only its x and y are used.
    if (Owner().FindInParents<Canvas>()) return Owner().SetAnchoredPosition(Vec2(position));
    Owner().SetPosition(position);
}

void InitializedPosition::OnMessage(std::string_view name, const std::string&) {
    if (name == "Initialize") Initialize();
}

}  // namespace Yoln
