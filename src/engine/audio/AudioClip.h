#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"

namespace Yoln::Engine {

class AudioBuffer;

/// A recording in any format that libsndfile reads. It is decoded only when a sound device first plays it.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kEnding = ".wav";
    static std::shared_ptr<AudioClip> Read(Archive& archive, const std::string& name);
    /// Throws unless the bytes are a mono or stereo sound file.
    static std::shared_ptr<AudioClip> FromFile(std::string bytes);

    /// In seconds.
    float Length() const { return _length; }

private:
    friend class Voice;

    std::string _file;
    float _length = 0;
    std::shared_ptr<AudioBuffer> _buffer;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace Yoln::Engine
