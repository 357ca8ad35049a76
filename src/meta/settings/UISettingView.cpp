/*
 * Connects the sound switches to SoundManager and the buttons to their pages. OnCreate installs
 * the handlers, and Enter then copies the current sound state into the switches and picks the
 * buttons that suit the place. SoundManager holds the settings, so the view keeps no copy of its
 * own.
 */
#include "meta/settings/UISettingView.h"

#include "battle_ui/result/Surrender.h"
#include "core/localize/i18n.h"
#include "core/settings/GameConfig.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "home/page/UIHomeBattleView.h"
#include "meta/settings/UIShowFileView.h"
#include "meta/settings/UIShowQQGroupContext.h"
#include "ui/screens/ContextMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

/// A document's name is both the key of its title and the stem of its file.
void OpenDocument(const std::string& name) {
    // For "privacy_policy" the title is the translation of that key and the file is
    // "privacy_policy.txt". A new document therefore needs both a translation and a remote file
    // under one name.
    ContextMgr::Instance().Open<UIShowFileContext>(i18n::_(name), name + ".txt");
}

}  // namespace

void UISettingView::Describe(Fields<UISettingView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_raycast", &UISettingView::m_raycast)
        .Add("btnClose", &UISettingView::btnClose)
        .Add("toggle", &UISettingView::toggle)
        .Add("toggle1", &UISettingView::toggle1)
        .Add("toggle2", &UISettingView::toggle2)
        .Add("buttoncancel", &UISettingView::buttoncancel)
        .Add("btnQA", &UISettingView::btnQA)
        .Add("btnPrivicy", &UISettingView::btnPrivicy)
        .Add("btnSecu", &UISettingView::btnSecu)
        .Add("btnGC", &UISettingView::btnGC)
        .Add("version", &UISettingView::version);
}

void UISettingView::OnCreate() {
    toggle->onValueChanged = [](bool on) { SoundManager::Instance().SetMusicEnabled(on); };
    toggle1->onValueChanged = [](bool on) { SoundManager::Instance().SetEffectSoundEnabled(on); };
    toggle2->onValueChanged = [](bool on) { SoundManager::Instance().SetSoundEnabled(on); };
    m_raycast->SetOnClick([this] { CloseSelf(); });
    btnClose->SetOnClick([this] { CloseSelf(); });
    // Enter shows this button only away from home, where there is a match to leave.
    buttoncancel->SetOnClick(&QuitOrSurrender);
    btnQA->SetOnClick([] { ContextMgr::Instance().Open<UIShowQQGroupContext>(); });
    btnPrivicy->SetOnClick([] { OpenDocument("privacy_policy"); });
    btnSecu->SetOnClick([] { OpenDocument("user_agreement"); });
}

void UISettingView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    const auto& sound = SoundManager::Instance();
    // Notify::No keeps the switches from firing the handlers set in OnCreate, which would write
    // the values just read back into SoundManager.
    toggle->SetOn(sound.MusicEnabled(), Engine::Notify::No);
    toggle1->SetOn(sound.EffectSoundEnabled(), Engine::Notify::No);
    toggle2->SetOn(sound.SoundEnabled(), Engine::Notify::No);
    version->SetText("当前版本:" + GameConfig::Instance().BuildTime);

    // The battle page stays alive, though not open, while another page of the home menu is shown.
    const bool atHome = static_cast<bool>(UIHomeBattleView::Instace);
    // The info buttons and the way out exclude each other: at home the agreements and the group
    // button show, elsewhere the cancel button does. Hiding the parent takes btnSecu away along
    // with btnPrivicy.
    btnPrivicy->Owner().Parent()->SetActive(atHome);
    btnQA->Owner().SetActive(atHome);
    buttoncancel->Owner().SetActive(!atHome);
}

}  // namespace Yoln
