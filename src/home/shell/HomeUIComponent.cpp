/*
 * Holds the home screen together: it loads the 3D backdrop, renders it through its own camera into
 * a texture and shows that texture on an image behind the bars. Until the backdrop arrives, a
 * plain colour fills the screen. Other code reaches it through events, which slide the top bar and
 * the menu bar in or out, refresh the money or destroy the whole screen.
 */
#include "home/shell/HomeUIComponent.h"

#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "core/resources/ResourceMgr.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "home/profile/UIUserInfoContext.h"
#include "home/shell/UserCashInfo.h"
#include "ui/root/UiDefines.h"
#include "ui/screens/ContextMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr const char* kBackdropArchive = "Prefabs/Scenes/senlin_ui";
constexpr Color kWhileLoading = Color::FromRgba(0x3D7951FF);
constexpr float kSlideDistance = 300;
constexpr float kSlideInSeconds = 0.35f;
constexpr float kSlideOutSeconds = 0.15f;

}  // namespace

void HomeUIComponent::Describe(Fields<HomeUIComponent>& fields) {
    fields.Add("menus", &HomeUIComponent::menus)
        .Add("userInfo", &HomeUIComponent::userInfo)
        .Add("backupImage", &HomeUIComponent::backupImage)
        .Add("camera", &HomeUIComponent::camera);
}

void HomeUIComponent::OnCreate() {
    UiDefines::Instance().SwitchCamera2Overlay();
    camera->renderType = Camera::RenderType::Base;
    camera->stack.emplace_back(UiDefines::Instance().ViewCamera());
    // The layout's current position becomes each bar's home, so this must run before any slide.
    // The top bar moves along x (axis 0), the menu bar along y (axis 1).
    _topBar = {userInfo->Owner(), 0, userInfo->Owner().AnchoredPosition().x};
    _menuBar = {menus, 1, menus->AnchoredPosition().y};

    Listen(EventConst::DestroyHomeUI, *this, [this] { Destroy(Owner()); });
    Listen(EventConst::HomeSceneShowUserInfo, *this, [this](bool show) { ShowUserInfoHandler(show); });
    Listen(EventConst::HomeSceneShowMenus, *this, [this](bool show) { ShowMenusHandler(show); });
    Listen(EventConst::UpdateUserInfo, *this, [this] { userInfo->UpdateMoney(); });
    Owner().MakePersistent();
}

void HomeUIComponent::OnStart() {
    // A raw image without a texture draws nothing, so the camera's background shows the colour meanwhile.
    backupImage->SetColor(kWhileLoading);
    camera->background = kWhileLoading;
    ButtonObject::Get(userInfo->Owner()).SetOnClick([] { ContextMgr::Instance().Open<UIUserInfoContext>(); });
    ResourceMgr::Instance().Load<Template>(kBackdropArchive, "senlin_ui",
                                           [self = Ref(*this)](const TemplatePtr& source) {
                                               if (!source) return;
                                               // If this component is gone by the time the load
                                               // ends, the archive is released here, as OnDestroy
                                               // does so only once a backdrop exists.
                                               if (self) return self->OnBackdropLoaded(*source);
                                               ResourceMgr::Instance().Unload(kBackdropArchive);
                                           });
}

void HomeUIComponent::OnBackdropLoaded(const Template& source) {
    _currentBackground = Instantiate(source, Owner());
    // Gives the new backdrop its texture at once instead of on the next frame.
    Update();
}

void HomeUIComponent::Update() {
    // The canvas's size on the screen, which follows the window: more pixels than that would only cost time.
    const glm::ivec2 size = glm::max(glm::ivec2(camera->TargetSize()), 1);
    // The texture is made anew only when the size changes; the lower bound of 1 keeps a collapsed
    // window from asking for an empty one.
    if (!_currentBackground || (_renderTexture && _renderTexture->Size() == size)) return;
    _renderTexture = RenderTexture::Create(size, true);
    _currentBackground->Get<Camera>("Camera").targetTexture = _renderTexture;
    backupImage->SetTexture(_renderTexture);
    // White lifts the loading tint, which would colour the backdrop.
    backupImage->SetColor(Color::White());
}

void HomeUIComponent::OnDestroy() {
    // The listeners capture this component, so they must not outlive it.
    UnlistenAll(*this);
    if (_currentBackground && ResourceMgr::HaveInstance()) ResourceMgr::Instance().Unload(kBackdropArchive);
}

void HomeUIComponent::ShowUserInfoHandler(bool show) {
    // Compared before Show, which overwrites the flag.
    if (show != _topBar.shown) userInfo->UpdateMoney();
    _topBar.Show(show);
}

void HomeUIComponent::SlidingBar::Show(bool show) {
    const float target = show ? home : home - kSlideDistance;
    const bool arrived = node->IsActive() == show && node->AnchoredPosition()[axis] == target;
    // The new wish is stored in every case. A repeated one is ignored if the bar is in place or on
    // its way.
    if (std::exchange(shown, show) == show && (arrived || slide.IsPlaying())) return;
    // The old slide would otherwise go on pulling the bar towards its former target.
    slide.Kill();
    // The bar must be active to be seen sliding out too; it is switched off only at the end.
    node->SetActive(true);
    slide = Tweens::MoveAnchoredAxis(*node, axis, target, show ? kSlideInSeconds : kSlideOutSeconds)
                .OnComplete([bar = node, show] { bar->SetActive(show); });
}

}  // namespace Yoln
