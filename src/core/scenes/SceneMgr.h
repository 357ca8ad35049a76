#pragma once

#include <set>
#include <string>

#include "core/MonoSingleton.h"

namespace Yoln {

/// Leaves for another scene: quits the match, closes every screen and starts the load.
class SceneMgr final : public MonoSingleton<SceneMgr> {
public:
    void Switch2HomeScene() { SwitchTo("HomeScene"); }
    void Switch2LoginScene() { SwitchTo("LoginScene"); }
    /// Says that an archive which a scene of the match cannot do without is missing or damaged. Either button leaves
    /// the match for home, where it is not rejoined, as it could not be shown again.
    /// Says it once: a second archive that fails while the dialog waits adds nothing to it.
    void ShowMissingContent(std::string_view archive);
    /// The same for an archive that a screen, overlay or actor of the match cannot do without, while a match is on:
    /// the battle scene is current or the match has a room. Outside a match it does nothing, and the caller goes on
    /// without the archive. Tells whether the match was left.
    bool MissingInMatch(std::string_view archive);
    /// Whether the player left that battle room because the match could not be shown.
    bool LeftForMissingContent(const std::string& roomName) const { return _roomsLeft.contains(roomName); }

private:
    void SwitchTo(std::string scene);

    std::set<std::string> _roomsLeft;
    /// Whether the dialog of missing content waits; the next change of scene closes it.
    bool _missingShown = false;
};

}  // namespace Yoln
