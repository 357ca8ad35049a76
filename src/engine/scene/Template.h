#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace Yoln::Engine {

/// A component that adds nodes of its own to a template. Its fields are read, and `BuildNodes` runs, before any other
/// component's, whose paths can then lead to those nodes.
class NodeBuilder {
public:
    virtual ~NodeBuilder() = default;
    virtual void BuildNodes() = 0;
};

/// A stored tree of nodes (docs/content.md). Its own nodes are never active; `Instantiate` makes live copies, each of
/// which keeps the template alive.
class Template final : public Asset {
public:
    static constexpr std::string_view kEnding = ".template";
    static std::shared_ptr<Template> Read(Archive& archive, const std::string& name);
    /// From the packed form. Throws, naming the node, on an unknown component or field or a path that leads nowhere.
    static std::shared_ptr<Template> Parse(std::string_view json);

    ~Template() override;

    Node& Root() const { return *_root; }

private:
    friend class FieldValue;
    friend Node& Instantiate(const Node& original, Ref<Node> parent);

    /// The template that owns this node, if any does.
    static std::shared_ptr<Template> Owning(const Node& node);

    void BuildNodes(Node& node, const nlohmann::ordered_json& json);
    void ReadComponents(Node& node, const nlohmann::ordered_json& json, bool builders);
    Ref<Node> Depend(const std::string& path);

    Ref<Node> _root;
    std::vector<std::shared_ptr<Template>> _dependencies;
};

using TemplatePtr = std::shared_ptr<Template>;

inline Node& Instantiate(const Template& original, Ref<Node> parent = {}) {
    return Instantiate(original.Root(), parent);
}

}  // namespace Yoln::Engine
