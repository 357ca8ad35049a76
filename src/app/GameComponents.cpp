#include "app/GameComponents.h"

#include "core/CoreComponents.h"
#include "ui/UiComponents.h"

namespace Yoln {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterUiComponents();
}

}  // namespace Yoln
