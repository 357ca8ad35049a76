/*
 * Drives the treasure box on screen: its animator states and sounds, its texture and size by
 * level, and the camera. OnCreate switches the box group off, and ChangeBoxTexture switches it on
 * again; Hit and Open also hand their effects to that group. ChangeToResultCameraStatus starts a
 * delayed camera move, while Reset stops the waiting routine, restores the camera's normal values
 * and hides the cards.
 */
#include "home/box/BoxComponent.h"

#include "core/resources/ResourceMgr.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "home/box/BoxGroupComponent.h"

namespace Yoln {

namespace {

// Indexed by the clamped level, so kBestQuality must not exceed the last index, 3. A level of -1
// gives the first name.
constexpr std::array _boxTextures{"box_copper", "box_silver", "box_gold", "box_black"};
const Vec3 _cameraPositionNormal(0, 135, -2300);
const Vec3 _cameraPositionOpened(0, 120, -2300);
constexpr float _cameraFieldViewNormal = 25;
constexpr float _cameraFieldViewOpened = 30;
constexpr std::string_view kCameraRoutine = "ChangeCameraWhenOpened";

void Zoom(Node& node, const std::vector<float>& scales, const std::vector<float>& depths, int level) {
    constexpr float kSeconds = 0.3f;
    // Levels past the end use the last entry: with three scales, level 5 gives index 2. A negative
    // level ends there too, since it converts to a huge unsigned value. An empty scales list, or a
    // depths list too short for the index, makes at() throw.
    const auto index = std::min<std::size_t>(level, scales.size() - 1);
    // Ends an earlier zoom first, so that two tweens do not pull the same node to different sizes.
    Tweens::Kill(node);
    Tweens::Scale(node, scales.at(index), kSeconds).SetEase(Ease::OutElastic);
    Tweens::MoveLocalAxis(node, 2, depths.at(index), kSeconds).SetEase(Ease::OutElastic);
}

}  // namespace

void BoxComponent::Describe(Fields<BoxComponent>& fields) {
    fields.Add("m_camera", &BoxComponent::m_camera)
        .Add("m_boxAnimator", &BoxComponent::m_boxAnimator)
        .Add("m_boxGroup", &BoxComponent::m_boxGroup)
        .Add("m_boxMeshRenderer", &BoxComponent::m_boxMeshRenderer)
        .Add("_shadowTexture", &BoxComponent::_shadowTexture)
        .Add("m_boxSizeScale", &BoxComponent::m_boxSizeScale)
        .Add("m_boxSizePosition", &BoxComponent::m_boxSizePosition)
        .Add("m_shadowSizeScale", &BoxComponent::m_shadowSizeScale)
        .Add("m_shadowSizePosition", &BoxComponent::m_shadowSizePosition)
        .Add("cardGroup", &BoxComponent::cardGroup)
        .Add("flowPos", &BoxComponent::flowPos)
        .Add("flowPosTime", &BoxComponent::flowPosTime)
        .Add("flowPosEase", &BoxComponent::flowPosEase)
        .Add("flowRot", &BoxComponent::flowRot)
        .Add("flowRotime", &BoxComponent::flowRotime)
        .Add("flowRotEase", &BoxComponent::flowRotEase)
        .Add("flowScale", &BoxComponent::flowScale)
        .Add("flowScaleTime", &BoxComponent::flowScaleTime)
        .Add("flowScaleEase", &BoxComponent::flowScaleEase);
}

void BoxComponent::OnCreate() {
    m_boxGroup->Owner().SetActive(false);
}

void BoxComponent::OnDestroy() {
    // Checked first, since the sound manager may no longer exist when the box is destroyed.
    if (SoundManager::HaveInstance()) SoundManager::Instance().PlayMusic("bgm");
}

void BoxComponent::Down() {
    SetBoxState(*m_boxAnimator, "down");
    SoundManager::Instance().PlaySound("box_down");
}

void BoxComponent::Reset() {
    SetBoxState(*m_boxAnimator, "ready");
    // A change still in its opening wait would otherwise move the camera after it has been put
    // back.
    StopRoutine(kCameraRoutine);
    m_camera->Owner().SetLocalPosition(_cameraPositionNormal);
    m_camera->fieldOfView = _cameraFieldViewNormal;
    for (const auto& card : cardGroup->Children()) card->SetActive(false);
}

void BoxComponent::Hit() {
    SetBoxState(*m_boxAnimator, "");
    m_boxGroup->ShowBoxHit();
}

void BoxComponent::Open() {
    SetBoxState(*m_boxAnimator, "open");
    m_boxGroup->ShowBoxOpen();
    SoundManager::Instance().PlaySound("box_open");
}

void BoxComponent::ZoomTo(int level) {
    Zoom(m_boxMeshRenderer->Owner(), m_boxSizeScale, m_boxSizePosition, level);
    Zoom(*_shadowTexture, m_shadowSizeScale, m_shadowSizePosition, level);
}

void BoxComponent::ChangeBoxTexture(int level) {
    m_boxGroup->Owner().SetActive(true);
    // Loads may finish out of order. If level 1 is asked for and then level 3, a late texture for
    // 1 no longer matches and is dropped.
    _wantedTexture = level;
    const std::string name = _boxTextures[std::clamp(level, 0, kBestQuality)];
    const auto arrived = [this, level](const TexturePtr& texture) {
        if (texture && level == _wantedTexture) m_boxMeshRenderer->SharedMaterial().SetTexture("_MainTex", texture);
    };
    ResourceMgr::Instance().Load<Texture>("Textures/Box/" + name, name, Bind(arrived));
}

void BoxComponent::StopRoutines() {
    StopAllRoutines();
    // The group runs routines of its own, which stopping this component's does not reach.
    m_boxGroup->StopAllRoutines();
}

void BoxComponent::ChangeToResultCameraStatus() {
    // Uses the name that Reset stops; a second call starts the wait afresh.
    RestartRoutine(ChangeCameraWhenOpened(), kCameraRoutine);
}

Routine BoxComponent::ChangeCameraWhenOpened() {
    constexpr float kSeconds = 0.5f;
    // The move and the widening start together after this wait, so the camera settles about 0.7
    // seconds after the call.
    co_await Seconds(0.2);
    Tweens::MoveLocal(m_camera->Owner(), _cameraPositionOpened, kSeconds);
    Tweens::Value(m_camera, m_camera->fieldOfView, _cameraFieldViewOpened, kSeconds,
                  [this](float degrees) { m_camera->fieldOfView = degrees; });
}

}  // namespace Yoln
