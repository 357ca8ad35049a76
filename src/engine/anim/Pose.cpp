/*
 * Carries sampled clip values over to nodes. A Pose keeps one channel for each node and property
 * that a clip moves, with the value found there, the value a blend starts from and the value last
 * shown. Apply binds the channels anew when the tracks change, then samples, blends and writes
 * each one. Read and Write translate between a property and a Vec4 and must agree on its layout.
 * The system at the end of the namespace advances the components that have joined the roster.
 */
#include "engine/anim/Pose.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Yoln::Engine {
namespace {

using Property = Track::Property;

/// The colour of whatever the node draws in the world.
Color* WorldColorOf(const Node& node) {
    // The first match wins: a node with both a model and particles has only the model's tint
    // animated.
    if (auto* model = node.TryGet<ModelRenderer>()) return &model->tint;
    if (auto* particles = node.TryGet<ParticleSystem>()) return &particles->startColor;
    if (auto* line = node.TryGet<LineRenderer>()) return &line->color;
    return nullptr;
}

Color ColorOf(const Node& node) {
    if (const Color* color = WorldColorOf(node)) return *color;
    const auto* graphic = node.TryGet<Graphic>();
    return graphic ? graphic->GetColor() : Color();
}

void SetColorOf(Node& node, Color color) {
    if (Color* own = WorldColorOf(node)) {
        *own = color;
    } else if (auto* graphic = node.TryGet<Graphic>()) {
        graphic->SetColor(color);
    }
}

Vec4 Read(const Node& node, Property property) {
    const Quat rotation = node.LocalRotation();
    switch (property) {
        case Property::Position: return {node.AnchoredPosition(), node.LocalPosition().z, 0};
        // Stored as x, y, z, w, while the constructor in Write takes w first.
        case Property::Rotation: return {rotation.x, rotation.y, rotation.z, rotation.w};
        // Brings the angles into the range from -180 to 180, so 350 is read as -10 and a blend
        // towards 10 does not go the long way round.
        case Property::Euler: return {glm::mod(node.LocalEuler() + 180.0f, 360.0f) - 180.0f, 0};
        case Property::Scale: return {node.LocalScale(), 0};
        case Property::Size: return {node.Size(), 0, 0};
        case Property::Tint: return ColorOf(node).ToVec4();
        case Property::Active: return Vec4(node.IsActive() ? 1 : 0);
        case Property::Alpha: break;
    }
    // A canvas group takes precedence over the node's own colour, here and in Write alike.
    const auto* group = node.TryGet<CanvasGroup>();
    return Vec4(group ? group->Alpha() : ColorOf(node).a);
}

void Write(Node& node, Property property, Vec4 value) {
    switch (property) {
        case Property::Position:
            node.SetAnchoredPosition(value);
            // The anchored position covers x and y only. The local position is read after it was
            // set, so that writing z keeps the new x and y.
            if (const Vec3 local = node.LocalPosition(); local.z != value.z) {
                node.SetLocalPosition({local.x, local.y, value.z});
            }
            return;
        case Property::Rotation: return node.SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
        case Property::Euler: return node.SetLocalEuler(value);
        case Property::Scale: return node.SetLocalScale(Vec3(value));
        case Property::Size: return node.SetSize(value);
        case Property::Tint: return SetColorOf(node, {value.r, value.g, value.b, value.a});
        case Property::Active: return node.SetActive(value.x != 0);
        case Property::Alpha: break;
    }
    if (auto* group = node.TryGet<CanvasGroup>()) return group->SetAlpha(value.x);
    // Replaces the alpha and keeps the red, green and blue that the node has now.
    SetColorOf(node, ColorOf(node).WithAlpha(value.x));
}

class AnimationSystem final : public System {
    void Tick(Phase phase) override {
        if (phase != Phase::Animation) return;
        // Goes through a copy, because Advance can run game code that enables or disables members.
        // Each one is therefore checked again when its turn comes.
        for (const auto& each : std::vector(Roster<Animated>::Members())) {
            if (each && each->IsActiveAndEnabled()) Guarded("animation", [&] { each->Advance(Time::Delta()); });
        }
    }
};

}  // namespace

// The shown value may itself be a blend, so a fade that is interrupted halfway goes on from there
// without a jump.
void Pose::Hold() {
    for (Channel& channel : _channels) channel.held = channel.shown;
}

void Pose::Bind(Node& root, const Tracks& tracks) {
    _bound = tracks;
    // The channels point into the previous tracks, so all are cleared before the new ones are
    // matched.
    for (Channel& channel : _channels) channel.track = nullptr;
    if (!tracks) return;
    for (const Track& track : *tracks) {
        Ref<Node> node = root.Find(track.target);
        if (!node) node = root.FindDescendant(track.target);
        // A rig's clips may move bones that this model does without.
        if (!node) continue;
        const auto known = std::ranges::find_if(
            _channels, [&](const Channel& each) { return each.node == node && each.property == track.property; });
        if (known != _channels.end()) {
            // The rest value stays the one found before the first clip, not what the last clip
            // left behind.
            known->track = &track;
        } else {
            // A new channel also takes the present value as held and shown, so a fade into it
            // begins where the node stands.
            const Vec4 rest = Read(*node, track.property);
            _channels.push_back({node, track.property, rest, rest, rest, &track});
        }
    }
}

void Pose::Apply(Node& root, const AnimationClip& clip, float normalizedTime, float weight) {
    // A looping clip at 2.25 shows 0.25, and at exactly 1 its start again; one that does not loop
    // stays on its end from 1 onwards.
    const float fraction = clip.loop ? glm::fract(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
    const float seconds = fraction * clip.Length();
    if (auto* image = clip.frames.empty() ? nullptr : root.TryGet<Image>()) {
        const auto frame = static_cast<std::size_t>(fraction * static_cast<float>(clip.frames.size()));
        // With 4 frames, 0.6 picks index 2. A fraction of 1 would give 4, hence the limit to the
        // last frame. Frames switch at once, whatever the weight.
        image->SetSprite(clip.frames[std::min(frame, clip.frames.size() - 1)]);
    }

    if (clip.tracks != _bound) Bind(root, clip.tracks);
    // By index, and done with each channel before it is written: activating a node runs game code.
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        // Channels without a track in this clip head back to rest.
        const Vec4 goal = channel.track ? channel.track->Sample(seconds) : channel.rest;
        channel.shown = weight < 1 ? Track::Mix(channel.property, channel.held, goal, weight) : goal;
        // The node may have been destroyed since it was bound, even by an earlier write in this
        // loop.
        if (channel.node) Write(*channel.node, channel.property, channel.shown);
    }
    // At full weight these channels have just been written back to rest, so they can go. During a
    // fade they must stay, or their nodes would stop partway.
    if (weight >= 1) std::erase_if(_channels, [](const Channel& channel) { return !channel.track; });
}

// An override has to call this, as ClipPlayer does; without joining the roster a component is not
// advanced.
void Animated::OnEnable() {
    Service<AnimationSystem>();
    Roster<Animated>::Join(*this);
}

void Animated::OnDisable() {
    Roster<Animated>::Leave(*this);
}

void Animated::Send(const std::vector<ClipEvent>& events) {
    for (const ClipEvent& event : events) {
        if (IsAlive()) Owner().SendMessage(event.name, event.argument);
    }
}

}  // namespace Yoln::Engine
