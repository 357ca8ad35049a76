/*
 * Turns the JSON text of a controller into states, transitions and parameters that refer to each
 * other by index. Parse goes over the root twice with one ControllerReader: ReadNames first
 * registers the model, the parameters and the bare names of the states, then ReadState and
 * ReadTransitions fill in the rest and look names up. That order lets a transition lead to a state
 * that is written further down, and lets the root fields stand in any order. What cannot be
 * resolved ends in an exception, so Parse returns no half-read controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/Model.h"

namespace Yoln::Engine {
namespace {

using Type = AnimatorParameter::Type;

// The index of the first item with that name, so of two items with the same name the later one
// cannot be found.
template <class T>
std::optional<int> IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto match = std::ranges::find(items, name, &T::name);
    return match == items.end() ? std::nullopt : std::optional(static_cast<int>(match - items.begin()));
}

// Tests whether there is an index, not its value: 0 is a valid one, that of the first state or
// parameter.
int Require(std::optional<int> index, std::string_view kind, const std::string& name) {
    if (!index) throw std::runtime_error(std::string("there is no ").append(kind) + ' ' + name);
    return *index;
}

/// Reads the parts of a controller that name each other, once all names are known.
class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& controller) : _controller(controller) {}

    void ReadNames(const std::string& key, const FieldValue& value) {
        if (key == "model") {
            ReadField(value, _model);
        } else if (key == "playFade") {
            ReadField(value, _controller.playFade);
        } else if (key == "bools" || key == "triggers") {
            // Bools and triggers are a plain list of names, so their initial value stays 0, which
            // is off.
            for (const FieldValue& name : value.AsList()) {
                _controller.parameters.push_back({name.AsText(), key == "bools" ? Type::Bool : Type::Trigger});
            }
        } else if (key == "floats" || key == "ints") {
            for (const auto& [name, initial] : value.AsMap()) {
                _controller.parameters.push_back({name, key == "floats" ? Type::Float : Type::Int});
                ReadField(initial, _controller.parameters.back().initial);
            }
        } else if (key == "states") {
            // Only the name is stored for now; the fields of a state may mention parameters that
            // have not been read yet.
            for (const auto& [name, state] : value.AsMap()) _controller.states.push_back({name});
        } else if (key != "anyState") {
            // "anyState" passes without an error because Parse reads it at the very end.
            throw std::runtime_error(key + ": no such field");
        }
    }

    // The try covers the whole body, so a failure deep inside a transition also gets the state's
    // name in front, as in "Run: there is no parameter Pace".
    void ReadState(AnimatorController::State& state, const FieldValue& fields) const try {
        // Without a "clip" field the state plays the model's clip of its own name.
        std::string clipName = state.name;
        for (const auto& [key, value] : fields.AsMap()) {
            if (key == "clip") {
                clipName = value.AsText();
            } else if (key == "speed") {
                ReadField(value, state.speed);
            } else if (key == "speedParameter") {
                state.speedParameter = Parameter(value.AsText());
            } else if (key == "transitions") {
                state.transitions = ReadTransitions(value);
            } else {
                // Any other key is taken as a field of the clip itself, which is how a state can
                // bring its own animation.
                FieldsOf<AnimationClip>().Read(&state.clip, key, value);
            }
        }
        // The model is asked only when the state brought neither tracks nor frames. Without a
        // model such a state keeps an empty clip.
        if (!_model || state.clip.tracks || !state.clip.frames.empty()) return;
        const auto clip = _model->clips.find(clipName);
        if (clip == _model->clips.end()) throw std::runtime_error("the model has no clip " + clipName);
        // Only the tracks are replaced; what the state set on its clip stays.
        state.clip.tracks = clip->second;
    } catch (const std::exception& failure) {
        throw std::runtime_error(state.name + ": " + failure.what());
    }

    std::vector<AnimatorController::Transition> ReadTransitions(const FieldValue& list) const {
        std::vector<AnimatorController::Transition> transitions;
        for (const FieldValue& fields : list.AsList()) transitions.push_back(ReadTransition(fields));
        return transitions;
    }

private:
    int Parameter(const std::string& name) const { return Require(_controller.FindParameter(name), "parameter", name); }

    AnimatorController::Transition ReadTransition(const FieldValue& fields) const {
        AnimatorController::Transition transition;
        std::string target;
        for (const auto& [key, value] : fields.AsMap()) {
            if (key == "to") {
                target = value.AsText();
            } else if (key == "exitTime") {
                ReadField(value, transition.exitTime);
            } else if (key == "fade") {
                ReadField(value, transition.fade);
            } else if (key == "when") {
                for (const auto& [name, wanted] : value.AsMap()) {
                    const int parameter = Parameter(name);
                    const Type type = _controller.parameters[parameter].type;
                    // Conditions are stored as floats whatever the parameter's type: true becomes
                    // 1, false 0, and an int such as 2 becomes 2.
                    const double equals =
                        type == Type::Bool || type == Type::Trigger ? wanted.AsBool() : wanted.AsNumber();
                    transition.conditions.push_back({parameter, static_cast<float>(equals)});
                }
            } else {
                throw std::runtime_error(key + ": no such field");
            }
        }
        // Looked up after the loop, since "to" may stand anywhere among the fields.
        transition.to = Require(_controller.FindState(target), "state", target);
        return transition;
    }

    AnimatorController& _controller;
    // Empty if the controller names no model.
    ModelPtr _model;
};

}  // namespace

AnimatorControllerPtr AnimatorController::Read(Archive& archive, const std::string& name) {
    return Parse(archive.ReadEntry(name + std::string(kEnding)));
}

AnimatorControllerPtr AnimatorController::Parse(std::string_view json) {
    // The ordered variant keeps the states as they are written. Plain nlohmann::json sorts keys by
    // name, which would change the first state, the one that an animator starts in.
    const auto root = nlohmann::ordered_json::parse(json);
    auto controller = std::make_shared<AnimatorController>();
    ControllerReader reader(*controller);
    for (const auto& [key, value] : FieldValue(root).AsMap()) reader.ReadNames(key, value);
    if (controller->states.empty()) throw std::runtime_error("a controller needs a state");

    // ReadState adds no states, so the references into the vector stay valid during the loop.
    for (State& state : controller->states) reader.ReadState(state, FieldValue(root.at("states").at(state.name)));
    if (root.contains("anyState")) controller->anyState = reader.ReadTransitions(FieldValue(root.at("anyState")));
    return controller;
}

std::optional<int> AnimatorController::FindState(std::string_view stateName) const {
    return IndexOf(states, stateName);
}

std::optional<int> AnimatorController::FindParameter(std::string_view parameterName) const {
    return IndexOf(parameters, parameterName);
}

// Joined in the order of the states. Nothing is merged: an event that two states' clips contain is
// listed twice.
std::vector<ClipEvent> AnimatorController::Events() const {
    std::vector<ClipEvent> events;
    for (const State& state : states) std::ranges::copy(state.clip.events, std::back_inserter(events));
    return events;
}

}  // namespace Yoln::Engine
