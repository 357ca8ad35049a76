#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// Destroys its node `DelayTime` seconds after it starts or is enabled again. The delay may still be changed in the
/// frame in which the component is added.
class AutoDestroy final : public Component {
public:
    /// Long enough for any of the battle's effects to play out.
    static constexpr float kEffectSeconds = 5;

    static void Describe(Fields<AutoDestroy>& fields);
    /// Adds one to the node. If it has another, the earlier of the two counts.
    static void After(float seconds, Node& node) { node.Add<AutoDestroy>().DelayTime = seconds; }

    float DelayTime = 1;
    /// An archive of which one use is given back with the node.
    std::string UnloadBundle;

protected:
    void OnEnable() override { Restart(); }
    void OnStart() override { Restart(); }

private:
    void Restart();
    Routine DelayDestroy();
};

}  // namespace Yoln
