/*
 * Builds the canvas and camera that the screens share, and keeps the dim and the blur behind the
 * screens that want them. Backgrounds and screens are siblings under _viewRoot, so placing a
 * background means choosing its sibling index. The dim is made at once, while the blur comes from
 * a template that is loaded; until it arrives, the last wish is remembered and BlurIsReady stays
 * false.
 */
#include "ui/root/UiDefines.h"

#include "core/resources/ResourceMgr.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "ui/blur/URPGlassComponent.h"
#include "ui/root/ModelFit.h"
#include "ui/screens/BaseView.h"
#include "ui/screens/ContextMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr std::string_view kViewsLayer = "UIViews";
constexpr float kUiCameraDepth = 10;
constexpr Color kDim = Color::FromRgba(0x000000C8);

// Moving a node forward first takes it out, which shifts the screen down by one. With the screen
// at 3, a background at 0 must go to 2, while one at 5 goes to 3 and pushes the screen to 4.
void PlaceBehind(Node& background, const Node& view) {
    const int index = view.SiblingIndex();
    background.SetSiblingIndex(background.SiblingIndex() < index ? index - 1 : index);
}

}  // namespace

// The canvas needs the camera, and the blur is created under the canvas, so the order matters.
// SetBlur(false) starts the loading early without showing anything.
void UiDefines::OnCreate() {
    InitViewCamera();
    InitViewRoot();
    SetBlur(false);
}

Camera& UiDefines::AddUiCamera(Node& node, std::string_view layer) {
    node.SetLayer(LayerNamed(layer));
    // URPGlassComponent picks cameras by tag, so this one feeds the blur only if the tag is among
    // the component's m_renderCameraTags.
    node.tag = "GaussianCamera";
    auto& camera = node.Add<Camera>();
    camera.cullingMask = MaskOf(node.GetLayer());
    camera.depth = kUiCameraDepth;
    camera.orthographic = true;
    camera.renderType = Camera::RenderType::Overlay;
    camera.background = Color::White();
    return camera;
}

void UiDefines::InitViewCamera() {
    _viewCamera = AddUiCamera(Node::Create("ViewCamera", Owner()), kViewsLayer);
}

void UiDefines::InitViewRoot() {
    _viewRoot = Node::Create("ViewCanvas", Owner());
    // Inactive while it is put together, so that the canvas starts out at its fitted size.
    _viewRoot->SetActive(false);
    _viewRoot->SetLayer(LayerNamed(kViewsLayer));
    _viewRoot->Add<CanvasScaler>();
    _viewRoot->Add<UICanvasFit>();
    _viewCanvas = _viewRoot->Add<Canvas>();
    _viewCanvas->worldCamera = _viewCamera;
    _viewCanvas->sortingOrder = 1;
    _viewRoot->SetActive(true);

    _viewBgObj = Node::Create("ViewBg", _viewRoot);
    _viewBgObj->Stretch();
    _viewBgObj->Add<Image>().SetColor(kDim);
    // A tap on the dim is a back step: the top screen gets Exit but not Close.
    _viewBgObj->Add<ButtonObject>().SetOnClick(&EmptyBgOnClick);
    _viewBgObj->SetActive(false);
}

Canvas& UiDefines::ViewCanvas() const {
    return *_viewCanvas;
}

Camera& UiDefines::ViewCamera() const {
    return *_viewCamera;
}

void UiDefines::EmptyBgOnClick() {
    ContextMgr::Instance().Pop();
}

void UiDefines::SwitchCamera2Overlay() {
    _viewCamera->renderType = Camera::RenderType::Overlay;
}

void UiDefines::SwitchCamera2Base() {
    _viewCamera->renderType = Camera::RenderType::Base;
}

void UiDefines::SetCanvasOrder(int order) {
    _viewCanvas->sortingOrder = order;
}

void UiDefines::SetViewBg(Ref<BaseView> view) {
    _dimmedView = view;
    if (view) PlaceBehind(*_viewBgObj, view->Owner());
    _viewBgObj->SetActive(static_cast<bool>(view));
}

void UiDefines::SetBlur(bool show) {
    if (_blurObject) return ShowBlur(show);
    // Only the latest wish counts. If a screen asks for the blur while the load begun in OnCreate
    // is still running, no second load starts and the blur is shown on arrival.
    _blurWanted = show;
    if (std::exchange(_blurLoading, true)) return;
    const auto arrived = [this](const TemplatePtr& source) {
        // Cleared on failure too, so that a later SetBlur tries again.
        _blurLoading = false;
        if (!source) return;
        _blurObject = Instantiate(*source, _viewRoot);
        _blurObject->Stretch();
        _blurComponent = _blurObject->Get<URPGlassComponent>();
        ShowBlur(_blurWanted);
    };
    ResourceMgr::Instance().Load<Template>("Prefabs/UI/Effects/Gaussian", "Gaussian", Bind(arrived));
}

void UiDefines::ShowBlur(bool show) {
    // A blur that is already active gets no OnEnable from SetActive, so its old picture has to be
    // dropped here.
    if (_blurObject->IsActive()) _blurComponent->ResetStatus();
    _blurObject->SetActive(show);
    if (!show) SetBlurIndex(nullptr);
}

void UiDefines::SetBlurIndex(Ref<BaseView> nextView) {
    if (!_blurObject) return;
    if (nextView) return PlaceBehind(*_blurObject, nextView->Owner());
    // The reset also makes BlurIsReady false, so the next screen with a blur waits for a new
    // picture.
    _blurObject->SetSiblingIndex(0);
    _blurComponent->ResetStatus();
}

void UiDefines::Withdraw(const BaseView& view) {
    Pointer::Withdraw(view.Owner());
    // A tap on the dim would otherwise go back from the screen that it moves behind next.
    if (_dimmedView.Get() == &view && _viewBgObj && _viewBgObj->IsActive()) Pointer::Withdraw(*_viewBgObj, true);
}

bool UiDefines::BlurIsReady() const {
    return _blurComponent && _blurComponent->HadATexture();
}

}  // namespace Yoln
