#pragma once

#include <functional>

#include "core/Prelude.h"

namespace Yoln {

/// Shows a hero's portrait by mirroring one of `VideoMgr`'s shared images while it is enabled.
class VideoIconComponent final : public Component {
public:
    static void Describe(Fields<VideoIconComponent>& fields);

    void LinkTo(Ref<Image> image);

    /// Runs each time the component is linked.
    std::function<void()> LinkedFinished;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CheckLinkedImage();
    void CopyFrame();

    Ref<Image> _image;  // the node's own, unless the template names another
    Ref<Image> _linkedImage;
};

}  // namespace Yoln
