#pragma once

#include "core/MonoSingleton.h"

namespace Yoln {

class BaseView;
class URPGlassComponent;

/// The UI root: the canvas under which every screen lives, its camera, the dim background and the blurred one.
class UiDefines final : public MonoSingleton<UiDefines> {
public:
    Node& ViewsRoot() const { return *_viewRoot; }
    Canvas& ViewCanvas() const;
    Camera& ViewCamera() const;
    void SwitchCamera2Overlay();
    void SwitchCamera2Base();
    void SetCanvasOrder(int order);

    /// Shows the dim background directly behind that screen, or hides it when there is none.
    void SetViewBg(Ref<BaseView> view);
    void SetBlur(bool show);
    /// Puts the blur directly behind that screen; without one, behind everything and reset.
    void SetBlurIndex(Ref<BaseView> nextView);
    bool BlurIsReady() const;
    /// The player no longer sees that screen, nor the dim behind it: a tap meant for them acts on nothing.
    void Withdraw(const BaseView& view);

    /// Adds an orthographic overlay camera that draws one layer of UI and feeds the blur.
    static Camera& AddUiCamera(Node& node, std::string_view layer);

private:
    void OnCreate() override;
    void InitViewCamera();
    void InitViewRoot();
    void ShowBlur(bool show);
    static void EmptyBgOnClick();

    Ref<Node> _viewRoot;
    Ref<Canvas> _viewCanvas;
    Ref<Camera> _viewCamera;
    Ref<Node> _viewBgObj;
    /// The screen that the dim background stands behind.
    Ref<BaseView> _dimmedView;
    Ref<Node> _blurObject;
    Ref<URPGlassComponent> _blurComponent;
    bool _blurLoading = false;
    bool _blurWanted = false;
};

}  // namespace Yoln
