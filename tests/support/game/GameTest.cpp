#include "support/game/GameTest.h"

#include "app/GameComponents.h"
#include "core/config/ConfigLoader.h"
#include "core/localize/i18n.h"
#include "core/media/SpriteLoader.h"
#include "core/resources/ResourceMgr.h"

namespace Yoln::Testing {

void GameTest::StartEngine() {
    EngineTest::StartEngine();
    RegisterGameComponents();
    ResourceMgr::Instance().Init({});
    ASSERT_TRUE(WaitUntil([] { return ResourceMgr::Instance().InitFinished; }));

    const auto spritesReady = std::make_shared<bool>(false);
    i18n::SetLanguage(ELanguage::CN);
    ConfigLoader::Instance().Load([](int, int) {});
    SpriteLoader::Instance().Init([spritesReady] { *spritesReady = true; });
    ASSERT_TRUE(WaitUntil(
        [&] { return *spritesReady && i18n::IsLoaded() && ConfigLoader::Instance().MissingTables().empty(); }));
}

}  // namespace Yoln::Testing
