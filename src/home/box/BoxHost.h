#pragma once

#include <functional>

#include "core/Prelude.h"

namespace Yoln {

class BoxComponent;

/// Beside a screen's raw image: loads a 3D box, shows its camera's picture there, and takes it along when it goes. The
/// box is active only while the image is.
class BoxHost final : public Component {
public:
    /// Does nothing, and never calls back, when a box exists or is loading.
    void Create(std::function<void(BoxComponent&)> created);
    /// Absent until it has loaded.
    Ref<BoxComponent> Box() const { return _boxComponent; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<BoxComponent> _boxComponent;
    bool creating = false;
};

}  // namespace Yoln
