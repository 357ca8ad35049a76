#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// The application's root from the login on: starts sound, frame rate and word filter, and answers pause and quit.
class ApplicationEntry final : public Component {
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Yoln
