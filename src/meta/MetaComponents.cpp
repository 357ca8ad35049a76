#include "meta/MetaComponents.h"

#include "meta/rewards/UIGetItemView.h"

namespace Yoln {

void RegisterMetaComponents() {
    RegisterComponents<UIGetGoldView, UIGetItemView>();
}

}  // namespace Yoln
