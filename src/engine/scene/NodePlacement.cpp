/*
 * Computes where nodes are and how big they are, from anchors, pivot, rotation and scale, and
 * caches the result. Setters go through SetPlacement, which marks the node and its subtree stale
 * and raises the revisions; nothing is recomputed until Size or LocalToWorld asks. World-space
 * setters convert into the parent's space and then use the local ones.
 */
#include "engine/scene/Node.h"

namespace Yoln::Engine {
namespace {

constexpr float kTiny = 1e-12f;

}  // namespace

template <class V>
void Node::SetPlacement(V& member, const V& value, Change change) {
    if (member == value) return;
    member = value;
    InvalidatePlacement();
    MarkChanged(change);
}

void Node::InvalidatePlacement() {
    // A stale node already has a stale subtree, so the descent can stop. This holds because
    // refreshing a node refreshes its ancestors first.
    if (std::exchange(_placementStale, true)) return;
    for (const auto& child : _children) child->InvalidatePlacement();
}

void Node::RefreshPlacement() const {
    if (!_placementStale) return;
    // A parent 200 wide, anchors 0 to 1 and a delta of -20 give a width of 180.
    _size = (_parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2(0)) + _sizeDelta;
    Mat4 local = glm::mat4_cast(_rotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
    // LocalPosition reads only the parent's size, so it does not call back into this unfinished
    // refresh.
    local[3] = Vec4(LocalPosition(), 1);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _placementStale = false;
}

Vec2 Node::AnchorPoint() const {
    // With a parent 200 wide and pivoted at 0.5, anchors 0 to 1 and an own pivot of 0.25 give 200
    // * (0.25 - 0.5) = -50.
    return _parent ? _parent->Size() * (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot) : Vec2(0);
}

Vec3 Node::LocalPosition() const {
    return _anchoredPosition + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position) {
    SetPlacement(_anchoredPosition, position - Vec3(AnchorPoint(), 0), Change::Look);
}

void Node::SetLocalRotation(Quat rotation) {
    SetPlacement(_rotation, rotation, Change::Look);
}

void Node::SetLocalScale(Vec3 scale) {
    SetPlacement(_scale, scale, Change::Look);
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::LookAt(Vec3 target) {
    const Vec3 direction = target - Position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // stays.
    if (glm::dot(direction, direction) < kTiny) return;
    // Pitch is negated because a positive turn about x tips +z downwards. A target straight along
    // +x gives pitch 0 and yaw 90 degrees.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    SetRotation(FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0))));
}

void Node::SetParentKeepingWorldPose(Ref<Node> parent) {
    // The world pose must be read before SetParent, which changes what it is derived from.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
    // With a zero axis in the parent's scale no local scale can restore the old one, so the local
    // scale is kept.
    if (outer.x != 0 && outer.y != 0 && outer.z != 0) SetLocalScale(scale / outer);
}

const Mat4& Node::LocalToWorld() const {
    RefreshPlacement();
    return _localToWorld;
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    return Vec3(LocalToWorld() * Vec4(localPoint, 1));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(LocalToWorld());
    // Catches zero, infinite and NaN determinants, for which the inverse would be meaningless.
    if (!std::isnormal(glm::determinant(axes))) return Vec3(0);
    return glm::inverse(axes) * (worldPoint - Position());
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    SetPlacement(_anchorMin, min, Change::Layout);
    SetPlacement(_anchorMax, max, Change::Layout);
}

void Node::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

void Node::SetPivot(Vec2 pivot) {
    SetPlacement(_pivot, pivot, Change::Layout);
}

void Node::SetAnchoredPosition(Vec2 position) {
    SetPlacement(_anchoredPosition, Vec3(position, _anchoredPosition.z), Change::Look);
}

void Node::SetSizeDelta(Vec2 delta) {
    SetPlacement(_sizeDelta, delta, Change::Layout);
}

Vec2 Node::Size() const {
    RefreshPlacement();
    return _size;
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - (_parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2(0)));
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Uses the delta just set, so the order matters. Offsets 10 and -10 give a delta of -20 and,
    // with pivot 0.5, a position of 0.
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Rect Node::LocalRect() const {
    return {-Size() * _pivot, Size() * (1.0f - _pivot)};
}

Rect Node::RectIn(const Node& other) const {
    const Rect own = LocalRect();
    const auto map = [&](Vec2 corner) { return Vec2(other.ToLocal(ToWorld(Vec3(corner, 0)))); };
    // Starts from a real corner, not from zero, so the origin is not drawn into the box. All four
    // corners count because rotation can make any of them the outermost.
    Rect box{map(own.min), map(own.min)};
    for (const Vec2& corner : {map(own.max), map({own.min.x, own.max.y}), map({own.max.x, own.min.y})}) {
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    }
    return box;
}

}  // namespace Yoln::Engine
