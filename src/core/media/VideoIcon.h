#pragma once

#include <functional>

#include "core/Prelude.h"

namespace Yoln {

/// Loads and plays one shared portrait, on a node of its own under `VideoMgr`.
class VideoIcon final : public Component {
public:
    /// The animated and the still form of a portrait are two different icons.
    static std::string KeyOf(const std::string& icon, bool play) { return icon + (play ? "_1" : "_0"); }

    /// `onLoaded` is not called when the portrait cannot be loaded.
    void Load(const std::string& icon, bool play, std::function<void(const std::string& key, Ref<Image>)> onLoaded);

private:
    Ref<Image> _image;
    Ref<Animator> _animator;
};

}  // namespace Yoln
