#pragma once

#include <string>

#include "core/Prelude.h"

/// Where things stand on the battlefield: the players' homes lie in a row along x.
namespace Yoln::Battlefield {

constexpr float kHomeSpacing = 50;
constexpr float kFighterOffset = 1.9f;  ///< from the centre of the home
constexpr float kUnderground = -4;
constexpr float kHomeYaw = 180;  ///< facing the camera
constexpr float kBurialSeconds = 2;

inline Vec3 Home(int homeIndex) {
    return {kHomeSpacing * static_cast<float>(homeIndex), 0, 0};
}
inline Vec3 FightPlace(int homeIndex, bool inLeft) {
    return Home(homeIndex) + Vec3(inLeft ? -kFighterOffset : kFighterOffset, 0, 0);
}
constexpr float FightYaw(bool inLeft) {
    return inLeft ? 90 : -90;
}

/// The archive of an effect's template.
inline std::string EffectArchive(const std::string& name) {
    return "Prefabs/Effects/" + name;
}

/// Takes an effect to the top of the scene, where it is. It stays until it destroys itself or `ClearLooseEffects`.
Node& Loosen(Node& effect);
void ClearLooseEffects();

void SetHeight(Node& actor, float height);
/// Takes an actor under the ground in the manner `afterDie` of a `Hero` row, or at once if the seconds are negative.
void Sink(Node& actor, int afterDie, float seconds);

}  // namespace Yoln::Battlefield
