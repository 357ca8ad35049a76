/*
 * Mirrors a model's parts as scene nodes and keeps the renderer on a roster while it is enabled.
 * SetModel destroys the old nodes before BuildNodes makes new ones, and _parts holds them in the
 * order of the model's parts, so one index fits both. BoneAttachment looks such a node up by name
 * when it is created, so the nodes must exist by then.
 */
#include "engine/render/ModelRenderer.h"

#include <stdexcept>

#include "engine/scene/Roster.h"

namespace Yoln::Engine {

void ModelRenderer::Describe(Fields<ModelRenderer>& fields) {
    fields.Add("model", &ModelRenderer::_model)
        .Add("material", &ModelRenderer::material)
        .Add("tint", &ModelRenderer::tint)
        // Listed so that a copy points at its own nodes.
        .Add("parts", &ModelRenderer::_parts);
}

void ModelRenderer::SetModel(ModelPtr model) {
    for (const auto& part : _parts) DestroyImmediate(part);
    _model = std::move(model);
    BuildNodes();
}

void ModelRenderer::BuildNodes() {
    // Only drops the references; SetModel has to destroy the nodes first.
    _parts.clear();
    if (!_model) return;
    for (const Model::Part& part : _model->parts) {
        // A parent comes earlier in the list, so its node is already in _parts.
        Node& node = Node::Create(part.name, part.parent < 0 ? Ref<Node>(Owner()) : _parts[part.parent]);
        node.SetLocalPosition(part.position);
        node.SetLocalRotation(part.rotation);
        node.SetLocalScale(part.scale);
        _parts.emplace_back(node);
    }
}

Material& ModelRenderer::SharedMaterial() const {
    if (material) return *material;
    if (!_model) throw std::logic_error(Description() + " has no model");
    return *_model->materials.front();
}

void ModelRenderer::OnEnable() {
    Roster<ModelRenderer>::Join(*this);
}

void ModelRenderer::OnDisable() {
    Roster<ModelRenderer>::Leave(*this);
}

void BoneAttachment::Describe(Fields<BoneAttachment>& fields) {
    fields.Add("bone", &BoneAttachment::bone);
}

void BoneAttachment::OnCreate() {
    const Ref<Node> parent = Owner().Parent();
    if (parent->name == bone) return;
    const Ref<Node> target = parent->FindDescendant(bone);
    if (!target) throw std::runtime_error("there is no bone " + bone);
    Owner().SetParent(target);
}

}  // namespace Yoln::Engine
