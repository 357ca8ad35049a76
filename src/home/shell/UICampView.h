#pragma once

#include <vector>

#include "ui/screens/BaseView.h"

namespace Yoln {

using UICampContext = PlainContext<UiType::UICampView>;

/// The camp page of the home menu.
class UICampView final : public OneShotView {
public:
    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    std::vector<Ref<TweenPlayer>> anims;
};

}  // namespace Yoln
