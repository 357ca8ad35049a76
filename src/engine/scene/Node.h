#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layer.h"

namespace Yoln::Engine {

/// What a change to a node makes stale. `Layout` includes `Look`.
enum class Change { Look, Layout };

enum class Search { ActiveOnly, IncludeInactive };

/// An object of the scene: a place in the hierarchy, a transform, a rectangle and components.
///
/// Every node has a rectangle, anchored in its parent's. Outside the UI all rectangles are empty, which makes the
/// anchored position the plain local position.
///
/// Lookups come in two kinds: `Find` answers a `Ref` that may be absent; `Child` and `Get` throw when it is.
class Node final : public Object {
public:
    /// A new active node on its parent's layer, or at the top of the scene.
    static Node& Create(std::string name, Ref<Node> parent = {});

    std::string name;
    std::string tag;

    // Hierarchy. Sibling order is drawing order: the last child is in front.

    /// Absent at the top of the scene.
    Ref<Node> Parent() const;
    /// Becomes the last child, keeping its local placement.
    void SetParent(Ref<Node> parent);
    void SetParentKeepingWorldPose(Ref<Node> parent);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const;
    /// A snapshot, safe to walk while the children change.
    std::vector<Ref<Node>> Children() const;
    /// A path is child names joined by '/'; "." is the node itself and ".." its parent. Inactive nodes are found too.
    Node& Child(std::string_view path) const;
    Ref<Node> Find(std::string_view path) const;
    /// The first node of that name at any depth below.
    Ref<Node> FindDescendant(std::string_view wanted) const;
    std::string Path() const;
    int SiblingIndex() const;
    /// Takes the node out and puts it back at that index, clamped.
    void SetSiblingIndex(int index);
    void MoveToFront();

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    void SetLayerRecursively(Layer layer);

    /// A node at the top of the scene that is persistent survives scene loads, with everything under it.
    void MakePersistent() { _persistent = true; }

    // Components.

    /// On an active node the component's creation step runs inside the call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentType::Of<T>()));
    }
    Component& Add(const ComponentType& type);
    /// The first `T` on this node, or on the one at `path`. `T` may be an interface.
    template <class T>
    T* TryGet() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> Find(std::string_view path = ".") const {
        const Ref<Node> node = Find(path);
        return node ? node->TryGet<T>() : nullptr;
    }
    template <class T>
    T& Get(std::string_view path = ".") const {
        const Node& node = Child(path);
        T* component = node.TryGet<T>();
        if (!component) node.ThrowMissing(typeid(T));
        return *component;
    }
    template <class T>
    T& GetOrAdd() {
        T* component = TryGet<T>();
        return component ? *component : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// Every `T` on this node and below it, parents first.
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Walk(search, [&](const Node& node) { node.Collect(found); });
        return found;
    }
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const {
        const auto found = FindAllInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }
    /// The nearest `T` on this node or above it.
    template <class T>
    Ref<T> FindInParents() const {
        for (const Node* node = this; node; node = node->_parent) {
            if (T* component = node->TryGet<T>()) return component;
        }
        return nullptr;
    }
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }
    /// Visits this node and, parents first, those below it. `visit` must not change the hierarchy.
    void Walk(Search search, const std::function<void(Node&)>& visit) const;
    /// Calls `OnMessage` on each of this node's components.
    void SendMessage(std::string_view message, const std::string& argument = {});

    // Transform.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    /// Turns the node's +z towards a point of the world, keeping it upright.
    void LookAt(Vec3 target);
    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    /// The origin when the node is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of the node's own.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    /// Anchors the node to its parent's four edges.
    void Stretch();
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(_anchoredPosition); }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The lower left and upper right corners' offsets from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// The rectangle around the pivot, in the node's own space.
    Rect LocalRect() const;
    /// The box around this node's rectangle in the space of `other`.
    Rect RectIn(const Node& other) const;

    // Change tracking, by which layouts and batches are rebuilt only when they must be.

    /// Goes up whenever anything on or below this node changes in that way.
    std::uint64_t Revision(Change change) const { return change == Change::Layout ? _layoutRevision : _lookRevision; }
    /// For components whose own state changes what is drawn or laid out.
    void MarkChanged(Change change);

private:
    friend class World;
    friend class NodeCopier;
    friend class Template;

    Node() = default;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    /// Adds a child or a component without running any life-cycle step.
    Node& AppendChild(std::string childName);
    Component& AppendComponent(const ComponentType& type);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    template <class V>
    void SetPlacement(V& member, const V& value, Change change);
    void InvalidatePlacement();
    void RefreshPlacement() const;
    Vec2 AnchorPoint() const;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const void> _origin;  // the template this was copied from, which owns the templates it names
    Layer _layer = Layer::Default;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _persistent = false;

    Vec3 _anchoredPosition{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};

    // While a node's placement is stale, so is that of every node below it.
    mutable bool _placementStale = true;
    mutable Vec2 _size{0};
    mutable Mat4 _localToWorld{1};
    std::uint64_t _lookRevision = 1;
    std::uint64_t _layoutRevision = 1;
};

/// Destroys a node with everything under it, or one component, at the end of the frame. Absent targets are ignored.
void Destroy(Ref<Object> target);
/// Destroys it now. Its memory still lasts to the end of the frame, so a running handler can finish.
void DestroyImmediate(Ref<Object> target);

/// Copies a node and everything under it, named after it plus "(Clone)", keeping its local placement. Fields that
/// point into the copied tree point into the copy, and nodes on the default layer take their new parent's. If the copy
/// is active, its creation steps run inside the call.
Node& Instantiate(const Node& original, Ref<Node> parent = {});

}  // namespace Yoln::Engine
