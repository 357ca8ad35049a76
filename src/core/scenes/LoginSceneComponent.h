#pragma once

#include "core/Prelude.h"

namespace Yoln {

class ButtonObject;

/// The first scene: prepares the client step by step behind a progress bar, then offers the login. A step that fails
/// says what could not be loaded, and the button stays hidden.
class LoginSceneComponent final : public Component {
public:
    static void Describe(Fields<LoginSceneComponent>& fields);

private:
    using Step = void (LoginSceneComponent::*)();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void FitBackground();
    /// Fills the bar up to `v`, then takes the next step.
    void Progress(float v, Step finished);

    // The steps, in order.
    void StartResources();
    /// Opens the archives of the steps below while the bar fills, so that each step finds its archive ready.
    void OpenLaterArchives();
    void LoadTables();
    void LoadSprites();
    void LoadFonts();
    void LoadNetwork();
    void ReadyToLogIn();
    /// Names what cannot be loaded, with all that could not before, and keeps the button hidden.
    void Fail(std::string what);

    void LoginButtonOnClick();
    void LogIn();
    void LoginFailed();
    /// Shows the text of `key` over the button, which can be tapped again.
    void ShowLoginFailure(std::string_view key);
    void LoginFinished();
    /// Names the home scene's archive when it cannot be read; otherwise this scene ends with the load.
    Routine LoadHomeScene();

    Ref<Canvas> m_canvas;
    Ref<Camera> m_UICamera;
    Ref<Image> m_progress;
    Ref<Image> m_image;
    Ref<Node> m_background;
    Ref<Node> m_tipsGroup;
    Ref<Node> m_tipsGroup1;
    Ref<Node> m_loginObj;
    Ref<ButtonObject> m_login;
    Ref<Text> m_text;
    Ref<Text> m_version;
    Ref<ButtonObject> m_clearCache;
    Ref<ButtonObject> m_contact;
    Ref<Text> m_failure;

    bool _buttonCanClick = false;
    bool _loginButtonClicked = false;
    int _tablesReported = 0;
    std::vector<std::string> _missing;
    glm::ivec2 _fittedScreen{0};
};

}  // namespace Yoln
