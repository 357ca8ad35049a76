/*
 * Registers the core's component types in four calls, grouped into scenes, text and video, sound,
 * and development helpers. A new core component that templates are to name needs an entry in one
 * of these lists.
 */
#include "core/CoreComponents.h"

#include "core/dev/DevCanvasComponent.h"
#include "core/dev/TestScenes.h"
#include "core/localize/UIText.h"
#include "core/media/VideoIconComponent.h"
#include "core/scenes/HomeSceneComponent.h"
#include "core/scenes/LoginSceneComponent.h"
#include "core/sound/MusicComponent.h"
#include "core/sound/ParticleAudioComponent.h"
#include "core/sound/SoundEmitter.h"

namespace Yoln {

void RegisterCoreComponents() {
    RegisterComponents<HomeSceneComponent, LoginSceneComponent>();
    RegisterComponents<UIText, VideoIconComponent>();
    RegisterComponents<MusicComponent, ParticleAudioComponent, SoundEmitter>();
    RegisterComponents<DevCanvasComponent, DevSceneComponent, SampleSceneComponent, TestActorComponent,
                       UpdateTextFromSlider>();
}

}  // namespace Yoln
