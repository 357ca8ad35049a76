#include "engine/EngineComponents.h"

#include "engine/anim/TweenPlayer.h"
#include "engine/audio/AudioSource.h"

namespace Yoln::Engine {

void RegisterEngineComponents() {
    RegisterComponents<AudioListener, AudioSource>();
    RegisterComponents<TweenPlayer>();
}

}  // namespace Yoln::Engine
