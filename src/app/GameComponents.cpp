#include "app/GameComponents.h"

#include "core/CoreComponents.h"

namespace Yoln {

void RegisterGameComponents() {
    RegisterCoreComponents();
}

}  // namespace Yoln
