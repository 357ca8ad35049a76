#pragma once

#include <functional>

#include "core/Prelude.h"

namespace Yoln {

/// Called once when an animation has come far enough.
using CharacterComplete = std::function<void()>;

/// A completion that waits for its state to reach `Progress`.
struct ParameterData {
    /// Calls and forgets the completion if the animator has come that far.
    void Check(const Animator& animator);

    std::string ParameterName;
    float Progress = 0;
    CharacterComplete Complete;
};

/// Moves a hero's separately loaded models as one. A request names a parameter and the state of the same name; a model
/// without that parameter is left as it is.
class AnimatorComponent final : public Component {
public:
    /// Each takes the first animator in the model. Whichever of body and part arrives later brings the two into step.
    void SetBody(const Node& model);
    void SetHead(const Node& model) { SetPart(_animator_head, model); }
    void SetWeapon(const Node& model) { SetPart(_animator_weapon, model); }
    void SetExtension(const Node& model) { SetPart(_animator_ext, model); }
    void SetTransformation(const Node& model) { SetPart(_animator_transformation, model); }

    /// The body's; absent until it has arrived.
    Ref<Animator> MainAnimator() const { return _animator; }
    bool HasState(std::string_view state) const;

    /// Switches every other parameter off, sets this one and plays its state. `complete` is called when the body has
    /// played `progress` of it; it replaces a pending one, which a request without one leaves pending. Without a body
    /// nothing happens.
    void SetParameter(std::string_view valueName, float progress, CharacterComplete complete = {});
    /// Switches the parameter off and plays its state from the start; `complete` is called at once.
    void ResetParameter(std::string_view valueName, const CharacterComplete& complete = {});
    /// A negative speed is ignored.
    void SetSpeed(float speed);
    /// Plays the death backwards.
    void PlayRevive();
    /// While off, requests leave the extension to its `ExtensionAnimator`.
    void EnableExtensionSync(bool enabled);

private:
    void LateUpdate() override;
    void SetPart(Ref<Animator>& slot, const Node& model);
    Routine Synchronise(Ref<Animator> part);
    /// Visits the body and the parts that have arrived.
    void ForEach(bool withExtension, const std::function<void(Animator&)>& visit) const;

    Ref<Animator> _animator;
    Ref<Animator> _animator_head;
    Ref<Animator> _animator_weapon;
    Ref<Animator> _animator_ext;
    Ref<Animator> _animator_transformation;
    bool _extensionSync = true;
    ParameterData _currentAnimationData;
};

/// Drives a hero's extension while it acts apart from the body.
class ExtensionAnimator final : public Component {
public:
    void SetExtension(const Node& model);
    bool HasState(std::string_view state) const;
    /// As the `AnimatorComponent`'s, but without an extension `complete` is called at once.
    void SetParameter(std::string_view valueName, float progress, CharacterComplete complete = {});
    void ResetParameter(std::string_view valueName);

private:
    void LateUpdate() override;

    Ref<Animator> _animator_ext;
    ParameterData _currentAnimationData;
};

}  // namespace Yoln
