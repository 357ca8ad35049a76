#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Node.h"

namespace Yoln::Engine {

/// Puts clips on the nodes under one root, and blends from one clip into the next.
class Pose {
public:
    /// Makes the present pose the one that the next clip is blended from.
    void Hold();
    /// With a `weight` below 1 the result lies that far from the held pose. What earlier clips moved and this one does
    /// not returns to where it was found.
    void Apply(Node& root, const AnimationClip& clip, float normalizedTime, float weight = 1);

private:
    struct Channel {
        Ref<Node> node;
        Track::Property property;
        Vec4 rest, held, shown;
        const Track* track = nullptr;
    };

    void Bind(Node& root, const Tracks& tracks);

    std::vector<Channel> _channels;
    Tracks _bound;
};

/// A component that is advanced in the frame's animation phase, after the updates and before the late updates.
class Animated : public Component {
public:
    virtual void Advance(float seconds) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Stops early when a handler destroys this component.
    void Send(const std::vector<ClipEvent>& events);
};

}  // namespace Yoln::Engine
