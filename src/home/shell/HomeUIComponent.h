#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/anim/Tween.h"
#include "engine/render/Texture.h"

namespace Yoln {

class UserCashInfo;

/// The root of the home screen: the 3D backdrop, the top bar and the menu bar. It lasts until the battle takes over.
class HomeUIComponent final : public Component {
public:
    static void Describe(Fields<HomeUIComponent>& fields);

private:
    /// A bar that slides out along one axis, and back.
    struct SlidingBar {
        void Show(bool show);

        Ref<Node> node;
        int axis = 0;
        float home = 0;
        bool shown = true;
        Tween slide;
    };

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    void OnBackdropLoaded(const Template& source);
    void ShowUserInfoHandler(bool show);
    void ShowMenusHandler(bool show) { _menuBar.Show(show); }

    Ref<Node> menus;
    Ref<UserCashInfo> userInfo;
    Ref<RawImage> backupImage;
    Ref<Camera> camera;
    Ref<Node> _currentBackground;
    RenderTexturePtr _renderTexture;
    SlidingBar _topBar;
    SlidingBar _menuBar;
};

}  // namespace Yoln
