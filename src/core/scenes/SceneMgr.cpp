/*
 * Moves the client between scenes and gets it out of a match whose content fails to load. A
 * failure is logged, its room remembered, the socket logged out and a dialog opened whose two
 * buttons both lead home through SwitchTo. MissingInMatch guards the same path for callers that
 * may run outside a match.
 */
#include "core/scenes/SceneMgr.h"

#include <utility>

#include "battle/BattleSimulator.h"
#include "core/scenes/MissingContent.h"
#include "net/socket/SocketMgr.h"
#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {

void SceneMgr::SwitchTo(std::string scene) {
    _missingShown = false;
    BattleSimulator::Instance().Quit();
    ContextMgr::Instance().Clean();
    Scenes::Load(std::move(scene));
}

void SceneMgr::ShowMissingContent(std::string_view archive) {
    Log::Error("The match cannot load {}", archive);
    // The log line above comes first, so a second failing archive is still recorded there although
    // the dialog stays as it is.
    if (std::exchange(_missingShown, true)) return;
    // A battle without a room name leaves no entry, so LeftForMissingContent answers false for an
    // empty name.
    if (const std::string& room = BattleSimulator::Instance().RoomName(); !room.empty()) _roomsLeft.insert(room);
    // The match cannot be shown, so the room must stop driving it while the dialog waits.
    SocketMgr::Instance().Logout();
    const auto goHome = [] { Instance().Switch2HomeScene(); };
    ContextMgr::Instance().Open<UIConfirmExitContext>(MissingContentText(archive), "", goHome, goHome);
}

bool SceneMgr::MissingInMatch(std::string_view archive) {
    if (Scenes::CurrentName() != "BattleScene" && BattleSimulator::Instance().RoomName().empty()) return false;
    ShowMissingContent(archive);
    return true;
}

}  // namespace Yoln
