/*
 * Brings up the game's content in two waits: first the resource manager, then texts, tables and
 * sprite index together. The caller's function steps the engine meanwhile and sets the time limit
 * for each wait.
 */
#include "support/game/GameStart.h"

#include <memory>

#include "app/GameComponents.h"
#include "core/config/ConfigLoader.h"
#include "core/localize/i18n.h"
#include "core/media/SpriteLoader.h"
#include "core/resources/ResourceMgr.h"

namespace Yoln::Testing {

bool StartGame(const WaitUntilFunction& waitUntil) {
    RegisterGameComponents();
    ResourceMgr::Instance().Init({});
    if (!waitUntil([] { return ResourceMgr::Instance().InitFinished; })) return false;

    // Shared with the callback, which may still run after this function has given up and returned.
    const auto spritesReady = std::make_shared<bool>(false);
    i18n::SetLanguage(ELanguage::CN);
    ConfigLoader::Instance().Load([](int, int) {});
    SpriteLoader::Instance().Init([spritesReady] { *spritesReady = true; });
    return waitUntil(
        [&] { return *spritesReady && i18n::IsLoaded() && ConfigLoader::Instance().MissingTables().empty(); });
}

}  // namespace Yoln::Testing
