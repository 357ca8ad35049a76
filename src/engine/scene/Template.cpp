/*
 * Turns packed JSON into dormant trees of nodes and copies such trees into the live scene. Parsing
 * makes the JSON's nodes and components first, then reads fields in two passes, node builders
 * before the rest. Copying builds the new tree under the inactive template root, points its
 * references at the copied objects, and only then moves it to its real parent. Lifetime follows
 * use: a copy's root shares ownership of its template, and a template shares ownership of those it
 * depends on.
 */
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Services.h"
#include "engine/scene/World.h"

namespace Yoln::Engine {
namespace {

using Json = nlohmann::ordered_json;

// Counts levels of JSON, not of nodes. Each generation of children adds two, an array and an
// object, so nodes can go about a hundred deep. This bounds the recursion of BuildNodes and
// ReadComponents.
constexpr int kDeepestNesting = 200;

/// Marks a template's root node, so that a copy of any of its nodes can find the template.
struct TemplateLink final : Component {
    // Weak because the template owns the node that carries this; a shared pointer would form a
    // cycle and the template would never be freed.
    std::weak_ptr<Template> source;
};

// The value passed in sets the type to read and is returned as it is when the key is missing.
template <class V>
V Property(const Json& node, const char* key, V value) {
    if (node.contains(key)) ReadField(FieldValue(node.at(key)), value);
    return value;
}

const Json& ListOf(const Json& node, const char* key) {
    // A static, so that a missing key can still yield a reference that outlives the call.
    static const Json none = Json::array();
    return node.contains(key) ? node.at(key) : none;
}

// The field tables work on the address of the whole object. With several bases, as in a component
// that is also a NodeBuilder, the Component part need not lie at its start; a dynamic_cast to void
// pointer finds the start.
void* MostDerived(const Component& component) {
    return dynamic_cast<void*>(const_cast<Component*>(&component));
}

}  // namespace

/// Copies a tree of nodes without running any life-cycle step until the copy is whole.
class NodeCopier {
public:
    static Node& Copy(const Node& original, Node& parent, std::shared_ptr<const void> origin) {
        NodeCopier copier;
        // Built aside, since the parent may lie within the original.
        Node& copy = copier.CopyTree(original, Service<World>().TemplateRoot());
        // Waits until the whole tree is copied, since a field may refer to a node that comes later
        // in it.
        for (const Component* component : copier._components) {
            component->_type->fields.Relink(MostDerived(*component), copier._remap);
        }
        copy.name += "(Clone)";
        // Only the copy's root takes this on. When the original belongs to no template, the origin
        // that CopyTree took over stays, so a copy of a live copy still keeps the template alive.
        if (origin) copy._origin = std::move(origin);
        // Done before the move, so that anything that wakes under the new parent finds its final
        // layer.
        copier.InheritLayers(copy, parent._layer);
        // Leaving the inactive template root is what can make the copy active, so fields, links
        // and layers must be complete by now.
        copy.SetParent(parent);
        return copy;
    }

private:
    Node& CopyTree(const Node& from, Node& parent) {
        Node& to = parent.AppendChild(from.name);
        _remap[&from] = &to;
        to.tag = from.tag;
        to._origin = from._origin;
        to._layer = from._layer;
        to._active = from._active;
        to._anchoredPosition = from._anchoredPosition;
        to._rotation = from._rotation;
        to._scale = from._scale;
        to._anchorMin = from._anchorMin;
        to._anchorMax = from._anchorMax;
        to._pivot = from._pivot;
        to._sizeDelta = from._sizeDelta;
        for (const auto& component : from._components) {
            // With a copied link, Owning would take the live copy for a part of the template
            // itself.
            if (component->_type == &ComponentType::Of<TemplateLink>()) continue;
            Component& copy = to.AppendComponent(*component->_type);
            copy._enabled = component->_enabled;
            copy._type->fields.Copy(MostDerived(*component), MostDerived(copy));
            _remap[component.get()] = &copy;
            _components.push_back(&copy);
        }
        for (const auto& child : from._children) CopyTree(*child, to);
        return to;
    }

    // A node with a layer of its own ends the descent, so Default nodes beneath it stay Default.
    static void InheritLayers(Node& node, Layer layer) {
        if (node._layer != Layer::Default) return;
        node._layer = layer;
        for (const auto& child : node._children) InheritLayers(*child, layer);
    }

    Remap _remap;
    std::vector<const Component*> _components;
};

Node& Instantiate(const Node& original, Ref<Node> parent) {
    return NodeCopier::Copy(original, parent ? *parent : Service<World>().SceneRoot(), Template::Owning(original));
}

std::shared_ptr<Template> Template::Read(Archive& archive, const std::string& name) {
    return Parse(archive.ReadEntry(name + std::string(kEnding)));
}

std::shared_ptr<Template> Template::Parse(std::string_view json) {
    // Returning true keeps every value. The throw ends parsing before any node has been made.
    const Json root = Json::parse(json, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw std::runtime_error("nested too deeply");
        return true;
    });
    const auto result = std::make_shared<Template>();
    // Held by the result from the start, so if a later step throws, the destructor removes the
    // half-built tree.
    result->_root = Service<World>().TemplateRoot().AppendChild({});
    // Every node and component exists before any field is read, so paths can point anywhere.
    result->BuildNodes(*result->_root, root);
    for (const bool builders : {true, false}) result->ReadComponents(*result->_root, root, builders);
    // Comes after the components from the JSON, so it does not shift the positions by which
    // ReadComponents finds them.
    result->_root->Add<TemplateLink>().source = result;
    result->name = result->_root->name;
    return result;
}

// Runs once the last copy, dependent template and other holder have let go.
Template::~Template() {
    DestroyImmediate(_root);
}

// Null for a node outside any template, and also once the template is being destroyed, since the
// weak pointer has expired by then.
std::shared_ptr<Template> Template::Owning(const Node& node) {
    const auto link = node.FindInParents<TemplateLink>();
    return link ? link->source.lock() : nullptr;
}

void Template::BuildNodes(Node& node, const Json& json) {
    node.name = Property(json, "name", std::string());
    node.tag = Property(json, "tag", std::string());
    node._active = Property(json, "active", true);
    if (json.contains("layer")) node._layer = LayerNamed(Property(json, "layer", std::string()));
    node._anchoredPosition = Property(json, "position", node._anchoredPosition);
    node._rotation = FromEuler(Property(json, "rotation", Vec3(0)));
    node._scale = Property(json, "scale", node._scale);
    node._anchorMin = Property(json, "anchorMin", node._anchorMin);
    node._anchorMax = Property(json, "anchorMax", node._anchorMax);
    node._pivot = Property(json, "pivot", node._pivot);
    node._sizeDelta = Property(json, "sizeDelta", node._sizeDelta);

    for (const Json& component : ListOf(json, "components")) {
        const std::string typeName = Property(component, "type", std::string());
        const ComponentType* type = ComponentType::Named(typeName);
        if (!type) throw std::runtime_error(fmt::format("{}: unknown component \"{}\"", node.Path(), typeName));
        node.AppendComponent(*type);
    }
    for (const Json& child : ListOf(json, "children")) BuildNodes(node.AppendChild({}), child);
}

// Walks the JSON and the tree side by side: the third entry of "components" belongs to the
// component at index 2, and children match likewise. Nodes that a builder adds must therefore go
// behind those from the JSON, or the second pass would read fields into the wrong ones.
void Template::ReadComponents(Node& node, const Json& json, bool builders) {
    int index = 0;
    for (const Json& fields : ListOf(json, "components")) {
        Component& component = node.ComponentAt(index++);
        auto* builder = dynamic_cast<NodeBuilder*>(&component);
        // The index has already moved on, so components left to the other pass still count.
        if ((builder != nullptr) != builders) continue;
        const ComponentType& type = *ComponentType::Named(Property(fields, "type", std::string()));
        try {
            for (const auto& [key, value] : FieldValue(fields, this, &node).AsMap()) {
                if (key == "enabled") {
                    component.SetEnabled(value.AsBool());
                } else if (key != "type") {
                    type.fields.Read(MostDerived(component), key, value);
                }
            }
            // Its own fields are set by now, so the nodes it adds can depend on them.
            if (builder) builder->BuildNodes();
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}: {}", component.Description(), failure.what()));
        }
    }
    index = 0;
    for (const Json& child : ListOf(json, "children")) ReadComponents(node.Child(index++), child, builders);
}

// Holding the other template keeps its nodes alive for as long as this one may refer to them. Null
// if it cannot be loaded.
Ref<Node> Template::Depend(const std::string& path) {
    const auto other = Assets::Load<Template>(path);
    if (!other) return nullptr;
    _dependencies.push_back(other);
    return other->Root();
}

}  // namespace Yoln::Engine
