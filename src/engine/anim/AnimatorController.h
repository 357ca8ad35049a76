#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Yoln::Engine {

struct AnimatorParameter {
    enum class Type { Bool, Float, Int, Trigger };

    std::string name;
    Type type = Type::Bool;
    /// The value that an animator starts with.
    float initial = 0;
};

/// An animation state machine of one layer, as JSON (docs/content.md).
class AnimatorController final : public Asset {
public:
    struct Condition {
        int parameter = 0;
        float equals = 1;
    };
    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        /// The normalized time before which it is not taken.
        float exitTime = 0;
        /// Seconds.
        float fade = 0;
    };
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
        /// A parameter that multiplies the speed.
        std::optional<int> speedParameter;
        std::vector<Transition> transitions;
    };

    static constexpr std::string_view kEnding = ".controller";
    static std::shared_ptr<AnimatorController> Read(Archive& archive, const std::string& name);
    /// Throws on anything unknown: a field, a clip, a state or a parameter.
    static std::shared_ptr<AnimatorController> Parse(std::string_view json);

    std::optional<int> FindState(std::string_view stateName) const;
    std::optional<int> FindParameter(std::string_view parameterName) const;
    /// The events of every clip.
    std::vector<ClipEvent> Events() const;

    std::vector<AnimatorParameter> parameters;
    /// At least one; an animator starts in the first.
    std::vector<State> states;
    /// Taken from any state but their own target.
    std::vector<Transition> anyState;
    /// The seconds over which `Animator::Play` eases out of the previous pose.
    float playFade = 0;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace Yoln::Engine
