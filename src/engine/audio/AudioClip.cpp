/*
 * Makes clips that hold their sound file still encoded.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioBuffer.h"

namespace Yoln::Engine {

std::shared_ptr<AudioClip> AudioClip::Read(Archive& archive, const std::string& name) {
    return FromFile(archive.ReadEntry(name + std::string(kEnding)));
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    // Throws on an unusable file, and must run before the move takes the bytes away.
    clip->_length = Recording::SecondsOf(bytes);
    clip->_file = std::move(bytes);
    return clip;
}

}  // namespace Yoln::Engine
