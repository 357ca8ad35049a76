/*
 * Assembles the battle scene around one world camera, on whose stack the cameras of the interface
 * are laid. OnCreate sets the instance and the camera that the rest relies on; OnStart then stacks
 * the cameras, listens for events and requests the main interface and the homes. Those arrive in
 * callbacks, so an event can be handled before they exist. A camera's place in the stack decides
 * what covers what, the later ones being drawn on top.
 */
#include "battle/scene/BattleSceneComponent.h"

#include "battle/BattleSimulator.h"
#include "battle/Battlefield.h"
#include "core/events/EventMgr.h"
#include "core/resources/ResourceMgr.h"
#include "core/scenes/SceneMgr.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "ui/root/UiDefines.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {

void BattleSceneComponent::OnCreate() {
    _instance = *this;
    WorldCamera = Owner().Get<Camera>("Main Camera");
}

void BattleSceneComponent::OnStart() {
    UiDefines& ui = UiDefines::Instance();
    ui.SwitchCamera2Overlay();
    WorldCamera->renderType = Camera::RenderType::Base;
    WorldCamera->stack.emplace_back(ui.ViewCamera());
    ContextMgr::Instance().Close(UiType::UILoginView);

    // The handlers capture this component, so OnDestroy has to remove them. They are registered
    // under the same object that UnlistenAll is given.
    Listen(EventConst::ShowGenreView, *this, [this] { RaiseMainUI(true); });
    Listen(EventConst::CloseGenreView, *this, [this] { RaiseMainUI(false); });
    Listen(EventConst::ViewBattleByHomeIndex, *this, [this] { FollowViewedHome(); });
    // The view may have been chosen while the scene was still loading.
    FollowViewedHome();

    LoadMainUI();
    SoundManager::Instance().PlayMusic("battle");
    LayOutHomes();
}

void BattleSceneComponent::OnDestroy() {
    UnlistenAll(*this);
}

void BattleSceneComponent::LoadMainUI() {
    ResourceMgr::Instance().Load<Template>("Prefabs/UI/MainUI", "MainUI", Bind([this](const TemplatePtr& mainUI) {
                                               if (!mainUI) {
                                                   // The battle cannot do without its main interface,
                                                   // so its absence is reported, whereas a home without
                                                   // decor is passed over.
                                                   return SceneMgr::Instance().ShowMissingContent("Prefabs/UI/MainUI");
                                               }
                                               Node& cameraNode = Node::Create("MainUICamera");
                                               cameraNode.SetLocalPosition({0, 0, -10});
                                               _mainUICamera = UiDefines::AddUiCamera(cameraNode, "UI");
                                               Instantiate(*mainUI).Get<Canvas>().worldCamera = _mainUICamera;
                                               // Goes to the front of the stack, under the view
                                               // camera that OnStart has already added, so that
                                               // open screens cover the main interface.
                                               WorldCamera->stack.insert(WorldCamera->stack.begin(), _mainUICamera);
                                           }));
}

void BattleSceneComponent::LayOutHomes() {
    for (const UserVoPtr& player : BattleSimulator::Instance().UserVos()) {
        // The empty entry marks the home as requested until its decor arrives. A home index that
        // is already present ends the loop.
        if (!_homes.try_emplace(player->HomeIndex).second) break;
        RequestHome(player->HomeIndex, player->SceneName);
    }
}

void BattleSceneComponent::RequestHome(int homeIndex, const std::string& sceneName) {
    ResourceMgr::Instance().Load<Template>("Prefabs/Scenes/" + sceneName, sceneName,
                                           Bind([this, homeIndex](const TemplatePtr& decor) {
                                               // The entry in _homes then stays empty, and no home
                                               // node is created.
                                               if (!decor) return;
                                               Node& home = Node::Create(fmt::format("Home_{}", homeIndex), Owner());
                                               home.SetLocalPosition(Battlefield::Home(homeIndex));
                                               // Fills the entry that LayOutHomes has reserved.
                                               _homes[homeIndex] = Instantiate(*decor, home);
                                           }));
}

void BattleSceneComponent::RaiseMainUI(bool raised) {
    // The genre panel's events may come before the interface has loaded, when there is no camera
    // to move.
    if (!_mainUICamera) return;
    std::vector<Ref<Camera>>& stack = WorldCamera->stack;
    // Taken out first so that the camera stands in the stack only once. The iterators for the
    // insertion are fetched after this, since erasing makes older ones invalid.
    std::erase(stack, _mainUICamera);
    stack.insert(raised ? stack.end() : stack.begin(), _mainUICamera);
    // The canvas order changes together with the stack: -1 while the main interface is raised, 1
    // when it goes back.
    UiDefines::Instance().SetCanvasOrder(raised ? -1 : 1);
}

// Only x follows the home; the camera keeps its own height and depth. It reads the current view
// index itself, so it can be called at any time after OnCreate.
void BattleSceneComponent::FollowViewedHome() {
    Vec3 position = WorldCamera->Owner().LocalPosition();
    position.x = Battlefield::Home(BattleSimulator::Instance().CurrentViewBattleIndex()).x;
    WorldCamera->Owner().SetLocalPosition(position);
}

}  // namespace Yoln
