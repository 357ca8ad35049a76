/*
 * Keeps the scene's tree: how nodes are added, moved, found, switched on or off and given
 * components. A parent owns its children through unique pointers, and the child's raw _parent
 * pointer must be kept in step with that by hand. Structural edits follow one order: change the
 * tree, mark the change up the ancestors, then call RefreshActivity, which may run component code
 * and so comes last. AppendChild and AppendComponent do the first part alone, for callers that
 * hold life-cycle steps back; Create and Add go on to run them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"

namespace Yoln::Engine {

Node& Node::Create(std::string name, Ref<Node> parent) {
    Node& node = (parent ? *parent : Service<World>().SceneRoot()).AppendChild(std::move(name));
    node.RefreshActivity();
    return node;
}

Node& Node::AppendChild(std::string childName) {
    Node& child = *_children.emplace_back(new Node);
    child.name = std::move(childName);
    child._parent = this;
    child._layer = _layer;
    MarkChanged(Change::Layout);
    return child;
}

// Needs a parent. The caller receives ownership and must insert the node elsewhere, or it is
// deleted when the pointer goes. The old ancestors are marked here, since afterwards the node no
// longer leads to them.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    std::exchange(_parent, nullptr)->MarkChanged(Change::Layout);
    return self;
}

Ref<Node> Node::Parent() const {
    // The world's own roots stay hidden.
    return _parent && _parent->_parent ? _parent : nullptr;
}

void Node::SetParent(Ref<Node> parent) {
    Node& next = parent ? *parent : Service<World>().SceneRoot();
    if (!IsAlive() || &next == _parent) return;
    // Checked before anything moves, so a refused call leaves the tree as it was. Without it a
    // node could come to own its own ancestor. IsWithin counts the node itself, so this also
    // refuses a node as its own parent.
    if (next.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be put under itself", Path()));
    next._children.push_back(Detach());
    _parent = &next;
    // The cached size and matrix were worked out from the old parent. The new ancestors are marked
    // next, through the new _parent.
    InvalidatePlacement();
    MarkChanged(Change::Layout);
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *_children[index];
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Node& Node::Child(std::string_view path) const {
    // Not through a handle, so that a handler can still read its own node after destroying it.
    if (path == ".") return const_cast<Node&>(*this);
    const Ref<Node> node = Find(path);
    if (!node) throw std::out_of_range(fmt::format("{} has no node \"{}\"", Path(), path));
    return *node;
}

// Takes one step and recurses on the rest: "a/../b" goes to child "a", back to this node, then to
// "b". Among children of the same name the first is taken, with no second try if the rest of the
// path fails under it. An empty step looks for a child with an empty name.
Ref<Node> Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Ref<Node> next;
    if (step == ".") {
        next = const_cast<Node&>(*this);
    } else if (step == "..") {
        next = Parent();
    } else if (const auto child = std::ranges::find(_children, step, &Node::name); child != _children.end()) {
        next = child->get();
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

// Searches depth first: a match deep under the first child is found before a direct second child
// of that name.
Ref<Node> Node::FindDescendant(std::string_view wanted) const {
    for (const auto& child : _children) {
        if (child->name == wanted) return *child;
        if (const auto found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    const Ref<Node> parent = Parent();
    return parent ? parent->Path() + '/' + name : name;
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    Node& parent = *_parent;
    index = std::clamp(index, 0, parent.ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Node> self = Detach();
    // The index counts places after removal: moving A to 2 in A, B, C leaves B, C, and inserting
    // at 2 gives B, C, A.
    parent._children.insert(parent._children.begin() + index, std::move(self));
    _parent = &parent;
}

void Node::MoveToFront() {
    if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    MarkChanged(Change::Layout);
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The whole tree changes first, so that each step finds the others' nodes as they will be.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const auto& component : affected) {
        // An earlier component's step may have destroyed this one, so each handle is tested first.
        if (component) component->Reconcile();
    }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _active && _parent && _parent->_activeInHierarchy;
    // Stops where the effective state stays the same, so a child switched off by itself shields
    // its subtree. The node's own flag must be set before its children are visited, because they
    // read it.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.emplace_back(*component);
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void Node::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) != layer) MarkChanged(Change::Look);
}

void Node::SetLayerRecursively(Layer layer) {
    Walk(Search::IncludeInactive, [layer](Node& node) { node.SetLayer(layer); });
}

Component& Node::AppendComponent(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.make());
    // Set after construction, so the component's constructor cannot rely on them; Reconcile comes
    // later, in Add.
    component._owner = this;
    component._type = &type;
    MarkChanged(Change::Layout);
    return component;
}

Component& Node::Add(const ComponentType& type) {
    if (!IsAlive()) Detail::ThrowAbsent(typeid(Node));
    Component& component = AppendComponent(type);
    component.Reconcile();
    return component;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

// The starting node is visited even when inactive. An inactive child is skipped together with its
// whole subtree under ActiveOnly.
void Node::Walk(Search search, const std::function<void(Node&)>& visit) const {
    visit(const_cast<Node&>(*this));
    for (const auto& child : _children) {
        if (child->_active || search == Search::IncludeInactive) child->Walk(search, visit);
    }
}

void Node::SendMessage(std::string_view message, const std::string& argument) {
    // Goes through a copied list of handles, as a handler may add or destroy components. Run
    // catches standard exceptions, so one failing handler does not keep the message from the rest.
    for (const auto& component : FindAll<Component>()) {
        if (component) component->Run([&] { component->OnMessage(message, argument); });
    }
}

void Node::MarkChanged(Change change) {
    // Climbs to the root, which lets a reader compare one number on a node to learn whether its
    // subtree changed.
    for (Node* node = this; node; node = node->_parent) {
        ++node->_lookRevision;
        if (change == Change::Layout) ++node->_layoutRevision;
    }
}

void Destroy(Ref<Object> target) {
    if (target) Service<World>().DestroyLater(target);
}

void DestroyImmediate(Ref<Object> target) {
    if (target) Service<World>().DestroyNow(*target);
}

}  // namespace Yoln::Engine
