#pragma once

#include <string>
#include <vector>

#include "engine/render/Model.h"
#include "engine/scene/Template.h"

namespace Yoln::Engine {

/// Draws a model, on its node's layer. Each of the model's bones and other parts is a named node below its own: they
/// are part of the template, so fields can point at them and every copy has them from the start. A part whose node is
/// inactive is not drawn. Fields: model, material (for all of its meshes), tint.
class ModelRenderer final : public Component, public NodeBuilder {
public:
    static void Describe(Fields<ModelRenderer>& fields);

    const ModelPtr& GetModel() const { return _model; }
    /// Replaces the nodes of the previous model.
    void SetModel(ModelPtr model);
    /// One for each of the model's parts.
    const std::vector<Ref<Node>>& PartNodes() const { return _parts; }

    /// `material` or else the model's first, which every other instance shares.
    Material& SharedMaterial() const;

    void BuildNodes() override;

    MaterialPtr material;
    /// Multiplies the colours of this instance alone; an alpha below 1 fades it.
    Color tint;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ModelPtr _model;
    std::vector<Ref<Node>> _parts;
};

/// When created, moves its node under the bone of that name below its parent, keeping its local placement.
class BoneAttachment final : public Component {
public:
    static void Describe(Fields<BoneAttachment>& fields);

    std::string bone;

protected:
    void OnCreate() override;
};

}  // namespace Yoln::Engine
