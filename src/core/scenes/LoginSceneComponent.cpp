/*
 * Runs start-up as a chain of steps, and then the login. `OnStart` leads to the manifest, the
 * config tables, the sprites, the fonts and the network configuration, after which `ReadyToLogIn`
 * opens the button. Between several steps `Progress` fills the bar and starts the next step when
 * the fill ends. A failed load goes to `Fail`, which shuts the login for good, while a failed
 * login leaves the button usable. `_missing`, `_buttonCanClick` and `_loginButtonClicked` carry
 * that state.
 */
#include "core/scenes/LoginSceneComponent.h"

#include <fmt/format.h>

#include "core/R.h"
#include "core/config/ConfigLoader.h"
#include "core/localize/i18n.h"
#include "core/media/SpriteLoader.h"
#include "core/resources/ResourceMgr.h"
#include "core/scenes/ApplicationEntry.h"
#include "core/scenes/MissingContent.h"
#include "core/settings/GameConfig.h"
#include "engine/anim/Tween.h"
#include "engine/host/Host.h"
#include "engine/host/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "net/NetworkConfig.h"
#include "net/api/APIMgr.h"
#include "net/login/AndroidInterface.h"
#include "net/login/LoginMgr.h"
#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/root/ModelFit.h"
#include "ui/root/UiDefines.h"
#include "ui/screens/ContextMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr float kFillSeconds = 0.2f;
constexpr const char* kFirstRunKey = "first_in";
/// The atlas of the bars, buttons and placeholders, without which no screen can be drawn.
constexpr std::string_view kFirstAtlas = "UI";

}  // namespace

void LoginSceneComponent::Describe(Fields<LoginSceneComponent>& fields) {
    fields.Add("m_canvas", &LoginSceneComponent::m_canvas)
        .Add("m_UICamera", &LoginSceneComponent::m_UICamera)
        .Add("m_progress", &LoginSceneComponent::m_progress)
        .Add("m_image", &LoginSceneComponent::m_image)
        .Add("m_background", &LoginSceneComponent::m_background)
        .Add("m_tipsGroup", &LoginSceneComponent::m_tipsGroup)
        .Add("m_tipsGroup1", &LoginSceneComponent::m_tipsGroup1)
        .Add("m_loginObj", &LoginSceneComponent::m_loginObj)
        .Add("m_login", &LoginSceneComponent::m_login)
        .Add("m_text", &LoginSceneComponent::m_text)
        .Add("m_version", &LoginSceneComponent::m_version)
        .Add("m_clearCache", &LoginSceneComponent::m_clearCache)
        .Add("m_contact", &LoginSceneComponent::m_contact)
        .Add("m_failure", &LoginSceneComponent::m_failure);
}

void LoginSceneComponent::OnCreate() {
    m_login->SetOnClick(Bind([this] { LoginButtonOnClick(); }));
    m_clearCache->SetOnClick([] {});
    m_contact->SetOnClick([] {});
    Log::SetEnabled(!GameConfig::Instance().IsRelease);
    ModelFit::Instance().Init();
    m_canvas->Owner().GetOrAdd<UICanvasFit>();
}

void LoginSceneComponent::OnStart() {
    FitBackground();
    Progress(0.1f, &LoginSceneComponent::StartResources);
}

void LoginSceneComponent::Update() {
    if (Host::ScreenSize() == _fittedScreen) return;
    // `FitBackground` reads `FitBaseWidth`, so the fit is worked out for the new screen first.
    ModelFit::Instance().Init();
    FitBackground();
}

void LoginSceneComponent::FitBackground() {
    // Noted even when there is no sprite, so `Update` does not come back each frame.
    _fittedScreen = Host::ScreenSize();
    if (!m_image->GetSprite()) return;
    const Vec2 screen = _fittedScreen;
    const Vec2 picture = m_image->GetSprite()->Size();
    // With a Resolution of 1000 by 2000, a screen of 900 by 1200 gives a width of 1000 when
    // `FitBaseWidth` is set, else 2000 / 1200 * 900 = 1500. A picture of 500 by 800 then becomes
    // 1500 by 2400, keeping its proportions.
    const float width = ModelFit::Instance().FitBaseWidth ? R::Resolution.x : R::Resolution.y / screen.y * screen.x;
    const float height = width * picture.y / picture.x;
    m_image->Owner().SetSizeDelta({width, height});
    // Half the height, brought into the picture's own scale: 2400 gives -1200 at scale 1 and -600
    // at scale 2. The upper offset is kept.
    m_background->SetOffsets({0, -height / 2 / m_image->Owner().LocalScale().x}, m_background->OffsetMax());
}

void LoginSceneComponent::Progress(float v, Step finished) {
    Tweens::Kill(m_progress);
    // The next step waits for the fill to end. The four fills, to 0.1, 0.3, 0.5 and 1, therefore
    // add about 0.8 seconds to start-up.
    Tweens::Fill(*m_progress, v, kFillSeconds).OnComplete(Bind([this, finished] { (this->*finished)(); }));
}

void LoginSceneComponent::StartResources() {
    m_tipsGroup->SetActive(true);
    m_tipsGroup1->SetActive(true);
    ResourceMgr::Instance().Init(Bind([this](bool ready) {
        Log::Info("Resource ready: {0}", ready);
        if (!ready) return Fail("Manifest");
        // Comes after the manifest, which has to list an archive before it can be requested, and
        // ahead of the steps that use these archives, so that the downloads run meanwhile.
        OpenLaterArchives();
        i18n::SetLanguage(ELanguage::CN);
        Progress(0.3f, &LoginSceneComponent::LoadTables);
    }));
}

void LoginSceneComponent::OpenLaterArchives() {
    // Not the network configuration: it is what keeps the full bar on screen for a moment.
    for (const char* archive : {"Configs", "Atlas/Helper", "Atlas/UI", "fonts/font", "fonts/font_c"}) {
        ResourceMgr::Instance().Load<TextAsset>(archive, {}, {});
    }
}

void LoginSceneComponent::LoadTables() {
    ConfigLoader::Instance().Load(Bind([this](int, int total) {
        // Each report counts one table. With 12 tables the first eleven reports return here and
        // the twelfth goes on.
        if (++_tablesReported < total) return;
        const auto missing = ConfigLoader::Instance().MissingTables();
        // If not one table could be had, the archive is named instead of a long list. `total > 0`
        // keeps an empty set of tables from counting as that failure.
        if (std::ssize(missing) == total && total > 0) return Fail("Configs");
        if (!missing.empty()) return Fail(fmt::format("Configs: {}", fmt::join(missing, ", ")));
        Progress(0.5f, &LoginSceneComponent::LoadSprites);
    }));
}

void LoginSceneComponent::LoadSprites() {
    SpriteLoader::Instance().Init(Bind([this] {
        if (!SpriteLoader::Instance().HasIndex()) return Fail("Atlas/Helper");
        if (!SpriteLoader::Instance().HasAtlas(kFirstAtlas)) return Fail("Atlas/" + std::string(kFirstAtlas));
        LoadFonts();
    }));
}

void LoginSceneComponent::LoadFonts() {
    // Nothing waits for this one, but it is named if it cannot be had.
    ResourceMgr::Instance().Load<Font>("fonts/font_c", "font_c", Bind([this](const FontPtr& font) {
                                           if (!font) Fail("fonts/font_c");
                                       }));
    ResourceMgr::Instance().Load<Font>("fonts/font", "font", Bind([this](FontPtr font) {
                                           if (!font) return Fail("fonts/font");
                                           m_text->SetFont(std::move(font));
                                           Progress(1, &LoginSceneComponent::LoadNetwork);
                                       }));
}

void LoginSceneComponent::LoadNetwork() {
    // Nothing waits for the language table, which was asked for several steps ago.
    if (!i18n::IsLoaded()) return Fail("Localized/CN");
    UiDefines::Instance().SwitchCamera2Overlay();
    m_UICamera->stack.emplace_back(UiDefines::Instance().ViewCamera());

    const std::string name = NetworkConfig::AssetName(GameConfig::Instance().Service);
    ResourceMgr::Instance().Load<TextAsset>("Configs/" + name, name, Bind([this, name](const auto& file) {
                                                auto network = file ? NetworkConfig::Parse(file->bytes) : std::nullopt;
                                                if (!network) return Fail("Configs/" + name);
                                                // Set before the login opens, because the home scene
                                                // later looks up its lobby there.
                                                NetworkConfig::SetInstance(std::move(*network));
                                                ReadyToLogIn();
                                            }));
}

void LoginSceneComponent::ReadyToLogIn() {
    // Some failures do not stop the chain, such as that of `fonts/font_c`, and they are caught
    // here. One that comes even later is handled by `Fail`, which closes the login again.
    if (!_missing.empty()) return;
    Log::Info("Ready to log in");
    Tweens::Kill(m_progress);
    m_progress->SetFillAmount(0);
    m_tipsGroup->SetActive(false);
    m_loginObj->SetActive(true);
    m_version->SetText("ver: " + GameConfig::Instance().BuildTime);
    _buttonCanClick = true;
    m_text->SetText(i18n::_("login"));
    if (Settings::HasKey(kFirstRunKey)) return;
    // Saved before the report goes out, so that later launches find the key and do not send
    // `ready_login` again.
    Settings::SetInt(kFirstRunKey, 1);
    Settings::Save();
    APIMgr::Instance().Dc("ready_login");
}

void LoginSceneComponent::Fail(std::string what) {
    Log::Error("Start-up cannot load {}", what);
    // Failures add up, so the message names each one: after `Configs` and `fonts/font` it lists
    // both, separated by a comma.
    _missing.push_back(std::move(what));
    _buttonCanClick = false;
    m_loginObj->SetActive(false);
    m_failure->SetLiteral(MissingContentText(fmt::format("{}", fmt::join(_missing, ", "))));
    m_failure->Owner().Parent()->SetActive(true);
}

void LoginSceneComponent::LoginButtonOnClick() {
    // The first click that is let through sets the flag, and further clicks return here until a
    // failure or a refusal resets it.
    if (!_buttonCanClick || std::exchange(_loginButtonClicked, true)) return;
    m_failure->Owner().Parent()->SetActive(false);
    AndroidInterface::Instance().Login(Bind([this](const std::string& openId) {
        _loginButtonClicked = !openId.empty();
        // The host has no id to log in with: on a desktop, the one it made cannot be saved, so that its account
        // would be lost at the next launch.
        if (openId.empty()) return ShowLoginFailure("login_id_unsaved");
        LoginMgr::Instance().SetLoginData(openId);
        if (!Host::DeviceIdUnstored()) return LogIn();
        // Without a word the player would take the new account for the one they had, which may yet be repaired: the
        // new id is kept only once they take it.
        const auto accepted = Bind([this] {
            if (Host::StoreDeviceId()) return LogIn();
            _loginButtonClicked = false;
            ShowLoginFailure("login_id_unsaved");
        });
        // Refusing stores no id and starts no login; the click flag is reset so that the player
        // can try again.
        ContextMgr::Instance().Open<UIConfirmExitContext>(i18n::_("login_id_damaged"), "", accepted,
                                                          Bind([this] { _loginButtonClicked = false; }));
    }));
}

void LoginSceneComponent::LogIn() {
    LoginMgr::Instance().Login(Bind([this] { LoginFinished(); }), Bind([this] { LoginFailed(); }));
}

void LoginSceneComponent::LoginFailed() {
    _loginButtonClicked = false;
    ShowLoginFailure("login_failed");
}

// Uses the same text and panel as `Fail` but leaves `_buttonCanClick` alone, so a new click hides
// the message and tries again.
void LoginSceneComponent::ShowLoginFailure(std::string_view key) {
    m_failure->SetText(i18n::_(key));
    m_failure->Owner().Parent()->SetActive(true);
}

void LoginSceneComponent::LoginFinished() {
    if (GuideMgr::Instance().IsNewUser()) APIMgr::Instance().Dc("newUserLogin");
    // `_loginButtonClicked` stays true from here, so no second login can begin while the scene
    // loads.
    StartRoutine(LoadHomeScene(), "LoadHomeScene");
    Node::Create("ApplicationEntry").Add<ApplicationEntry>();
}

Routine LoginSceneComponent::LoadHomeScene() {
    const SceneLoad load = Scenes::Load("HomeScene");
    while (!load.IsDone()) co_await NextFrame();
    // The login is already done by now, so a scene that cannot be loaded is reported as missing
    // content and the button is withdrawn.
    if (load.Failed()) Fail("Scenes/HomeScene");
}

}  // namespace Yoln
