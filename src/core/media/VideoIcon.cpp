/*
 * Equips its node with an image and an animator, then loads either the animation or a still
 * sprite. The caller hears of it after the asset has been put in place, so the image it receives
 * is ready to be copied from.
 */
#include "core/media/VideoIcon.h"

#include "core/resources/ResourceMgr.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace Yoln {

void VideoIcon::Load(const std::string& icon, bool play,
                     std::function<void(const std::string& key, Ref<Image>)> onLoaded) {
    _image = Owner().Add<Image>();
    _animator = Owner().Add<Animator>();
    const std::string archive = "Textures/Video/Icon/" + icon;
    const auto report = [this, key = KeyOf(icon, play), onLoaded] { onLoaded(key, _image); };
    if (play) {
        ResourceMgr::Instance().Load<AnimatorController>(archive, "Animator", Bind([this, report](auto controller) {
                                                             if (!controller) return;
                                                             _animator->SetController(std::move(controller));
                                                             report();
                                                         }));
    } else {
        // For an icon "knight" this takes the sprite "knight0000" from the archive
        // "Textures/Video/Icon/knight". As with the animation, a null result leaves the caller
        // without an answer.
        ResourceMgr::Instance().Load<Sprite>(archive, icon + "0000", Bind([this, report](SpritePtr sprite) {
                                                 if (!sprite) return;
                                                 _image->SetSprite(std::move(sprite));
                                                 report();
                                             }));
    }
}

}  // namespace Yoln
