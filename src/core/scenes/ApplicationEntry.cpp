/*
 * Ties the application-wide services to the engine's start, pause and quit events.
 */
#include "core/scenes/ApplicationEntry.h"

#include "core/sound/SoundManager.h"
#include "core/text/WordsFilter.h"
#include "core/util/FpsHelper.h"

namespace Yoln {

void ApplicationEntry::OnStart() {
    // The home scene is already being loaded when this node is created, and the node has to
    // outlive the change.
    Owner().MakePersistent();
    SoundManager::Instance().Initialize();
    FpsHelper::Instance().Init();
    Owner().Add<WordsFilter>();
}

void ApplicationEntry::OnApplicationPause(bool paused) {
    if (paused) {
        SoundManager::Instance().Paused();
    } else {
        SoundManager::Instance().Resumed();
    }
}

void ApplicationEntry::OnApplicationQuit() {
    SingletonHub::DestroyAll();
}

}  // namespace Yoln
