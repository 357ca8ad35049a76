#include "engine/EngineComponents.h"

#include "engine/anim/TweenPlayer.h"

namespace Yoln::Engine {

void RegisterEngineComponents() {
    RegisterComponents<TweenPlayer>();
}

}  // namespace Yoln::Engine
