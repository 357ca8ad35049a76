#pragma once

#include "engine/Math.h"
#include "engine/audio/AudioClip.h"

namespace Yoln::Engine {

/// One playing of a clip, heard for as long as the object lasts. Internal to the audio layer.
///
/// The engine's clock says how far it has got; the device, when there is one, only follows.
class Voice {
public:
    struct Mix {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        /// From the listener, in its own space; zero is straight ahead.
        Vec3 direction{0};
    };

    /// Silent until the first `Apply`.
    Voice(AudioClipPtr clip, float gainScale);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Apply(const Mix& mix);
    /// In seconds.
    double Position() const;
    void Seek(double seconds);
    bool IsOver() const { return Position() >= _clip->Length(); }
    /// Over, and the device has played its last sample too.
    bool HasDrained() const;

private:
    AudioClipPtr _clip;
    float _gainScale;
    Mix _mix;
    double _markPosition = 0;  // where it was at `_markTime`
    double _markTime;
    unsigned _output = 0;  // 0 without a device
    bool _started = false;
};

}  // namespace Yoln::Engine
