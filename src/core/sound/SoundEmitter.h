#pragma once

#include "core/Prelude.h"
#include "engine/ui/Pointer.h"

namespace Yoln {

enum class SoundEmitTrigger { Enable, Click, Disable, Manual };

/// Lets a template play a sound of the sound table without code of its own. Clip events and handlers reach it through
/// the message "PlaySound".
class SoundEmitter final : public Component, public PointerHandler {
public:
    static void Describe(Fields<SoundEmitter>& fields);

    void PlaySound();
    /// Waits a frame and then `delay`, unless there is no delay and `isEnable` is false. The wait outlasts the node's
    /// deactivation, but not its destruction.
    void PlaySoundDelay(bool isEnable);

    std::string soundName;
    bool isMusic = false;
    bool is3D = false;
    SoundEmitTrigger trigger = SoundEmitTrigger::Enable;
    float delay = 0;  ///< seconds

private:
    void OnEnable() override;
    void OnDisable() override;
    bool TakesPointer() const override { return trigger == SoundEmitTrigger::Click; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnMessage(std::string_view name, const std::string& argument) override;
};

}  // namespace Yoln
