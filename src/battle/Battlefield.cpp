/*
 * Detaches effects from their owners, clears them away by tag, and lowers actors into the ground.
 */
#include "battle/Battlefield.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Scenes.h"

namespace Yoln::Battlefield {
namespace {

constexpr std::string_view kLooseEffectTag = "BattleEffect";

}  // namespace

Node& Loosen(Node& effect) {
    // The pose is kept, so the effect doesn't jump when it loses its parent.
    if (effect.Parent()) effect.SetParentKeepingWorldPose({});
    effect.tag = kLooseEffectTag;
    return effect;
}

void ClearLooseEffects() {
    for (const Ref<Node>& effect : Scenes::FindTagged(kLooseEffectTag)) DestroyImmediate(effect);
}

void SetHeight(Node& actor, float height) {
    Vec3 position = actor.LocalPosition();
    position.y = height;
    actor.SetLocalPosition(position);
}

void Sink(Node& actor, int afterDie, float seconds) {
    constexpr int kSlowly = 1;
    constexpr int kAtOnce = 2;
    // Negative seconds override the manner. A manner other than these two leaves the actor where
    // it stands.
    if (seconds < 0 || afterDie == kAtOnce) {
        SetHeight(actor, kUnderground);
    } else if (afterDie == kSlowly) {
        Tweens::MoveLocalAxis(actor, 1, kUnderground, seconds).SetEase(Ease::Linear);
    }
}

}  // namespace Yoln::Battlefield
