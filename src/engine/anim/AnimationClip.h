#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace Yoln::Engine {

class Sprite;

/// The keyframes of one property of one node.
struct Track {
    /// `Rotation` holds quaternions, `Euler` degrees, which may run through several turns.
    enum class Property { Position, Rotation, Euler, Scale, Size, Alpha, Tint, Active };
    enum class Curve { Linear, Step, Smooth };

    static Vec4 Mix(Property property, Vec4 from, Vec4 to, float weight);
    /// Before the first key and after the last, their values hold.
    Vec4 Sample(float seconds) const;

    /// A path from the animated node or, failing that, the name of a node at any depth below it.
    std::string target;
    Property property = Property::Position;
    Curve curve = Curve::Linear;
    /// Ascending, and as many as there are values; at least one.
    std::vector<float> times;
    std::vector<Vec4> values;
};

using Tracks = std::shared_ptr<const std::vector<Track>>;

/// Sent to the components of the animated node, as `OnMessage(name, argument)`, when a clip passes it.
struct ClipEvent {
    static void Describe(Fields<ClipEvent>& fields);

    /// A fraction of the clip's length.
    float at = 0;
    std::string name;
    std::string argument;
};

/// Keyframes, or a sequence of sprites for the node's image, with the events on them. Fields: length, loop, keys,
/// frames, fps, events (docs/content.md).
struct AnimationClip {
    static void Describe(Fields<AnimationClip>& fields);

    /// In seconds: as given, or else up to the last key or frame. Never zero.
    float Length() const;
    /// The events passed on the way from one normalized time to a later one, which is itself not reached unless it
    /// ends the clip.
    std::vector<ClipEvent> EventsBetween(float from, float to) const;

    float length = 0;
    bool loop = false;
    Tracks tracks;
    std::vector<std::shared_ptr<Sprite>> frames;
    float fps = 12;
    std::vector<ClipEvent> events;
};

void ReadField(const FieldValue& value, Tracks& field);

}  // namespace Yoln::Engine
