/*
 * Registers the battlefield's component types in two groups, first the scene, actors and clip
 * events, then the effects. It runs as part of RegisterGameComponents, ahead of the first scene.
 */
#include "battle/BattleComponents.h"

#include "battle/actors/AnimatorComponent.h"
#include "battle/actors/BingNvExtension.h"
#include "battle/actors/ClipEventComponents.h"
#include "battle/effects/ActorParticleComponent.h"
#include "battle/effects/AoshuhongliuComponent.h"
#include "battle/effects/AutoDestroy.h"
#include "battle/effects/LianSuoShanDianComponent.h"
#include "battle/effects/SimpleEffects.h"
#include "battle/scene/BattleSceneComponent.h"

namespace Yoln {

void RegisterBattleComponents() {
    // HeroComponent is not listed, as BattleSimulator adds it in code; a component that a template
    // names has to be in one of these lists.
    RegisterComponents<BattleSceneComponent, AnimatorComponent, ActorSoundComponent, ActorSoundIgnoreComponent,
                       AnimationEventComponent, AnimationEventIgnoreComponent, BingNvExtension>();
    RegisterComponents<ActorParticleComponent, AoshuhongliuComponent, AutoDestroy, Bingnv_sss, BuffShiComponent,
                       ContinuousShooting, LianSuoShanDianComponent, LianSuoShanDianLighting, ProjectileMover,
                       RotateComponent, TianguangzhidunComponent>();
}

}  // namespace Yoln
