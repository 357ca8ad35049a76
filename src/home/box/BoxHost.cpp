/*
 * Loads the box prefab on demand, connects its camera to the raw image through a render texture,
 * and ties the box's active state and lifetime to this component.
 */
#include "home/box/BoxHost.h"

#include "core/resources/ResourceMgr.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "home/box/BoxComponent.h"

namespace Yoln {

void BoxHost::Create(std::function<void(BoxComponent&)> created) {
    // `creating` is raised only when there is no box yet, and it turns away further calls until
    // the load has ended.
    if (_boxComponent || std::exchange(creating, true)) return;
    const auto arrived = [this, created](const TemplatePtr& source) {
        // Cleared before the check, so that a failed load can be tried again.
        creating = false;
        if (!source) return;
        Node& box = Instantiate(*source);
        box.MakePersistent();
        // The host may have been disabled during the load.
        box.SetActive(IsActiveAndEnabled());
        _boxComponent = box.Get<BoxComponent>();
        const RenderTexturePtr picture = RenderTexture::Create(Host::ScreenSize(), true);
        _boxComponent->m_camera->targetTexture = picture;
        Owner().Get<RawImage>().SetTexture(picture);
        Owner().SetLocalScale(1);
        created(*_boxComponent);
    };
    ResourceMgr::Instance().Load<Template>("Prefabs/UI/Components/Box", "Box", Bind(arrived));
}

void BoxHost::OnEnable() {
    if (_boxComponent) _boxComponent->Owner().SetActive(true);
}

void BoxHost::OnDisable() {
    if (_boxComponent) _boxComponent->Owner().SetActive(false);
}

void BoxHost::OnDestroy() {
    if (_boxComponent) Destroy(_boxComponent->Owner());
}

}  // namespace Yoln
