/*
 * Mirrors the sprite of a linked image onto its own image at the end of each frame while enabled,
 * so one animated source can feed several views.
 */
#include "core/media/VideoIconComponent.h"

#include "engine/ui/Image.h"

namespace Yoln {
namespace {

constexpr std::string_view kCopyRoutine = "CheckLinkedImage";

}  // namespace

void VideoIconComponent::Describe(Fields<VideoIconComponent>& fields) {
    fields.Add("_image", &VideoIconComponent::_image);
}

void VideoIconComponent::LinkTo(Ref<Image> image) {
    _linkedImage = image;
    // Without this, a recycled row would be drawn once more with its previous hero.
    if (IsActiveAndEnabled()) CopyFrame();
    // Called through a copy, so the callback may replace or clear `LinkedFinished` while it runs.
    if (const auto finished = LinkedFinished) finished();
}

void VideoIconComponent::OnEnable() {
    StartRoutine(CheckLinkedImage(), kCopyRoutine);
}

void VideoIconComponent::OnDisable() {
    StopRoutine(kCopyRoutine);
}

Routine VideoIconComponent::CheckLinkedImage() {
    if (!_image) _image = Owner().TryGet<Image>();
    for (;;) {
        // Copies before the first wait, so a newly enabled view does not wait for the frame's end.
        CopyFrame();
        co_await EndOfFrame();
    }
}

void VideoIconComponent::CopyFrame() {
    if (_image && _linkedImage) _image->SetSprite(_linkedImage->GetSprite());
}

}  // namespace Yoln
