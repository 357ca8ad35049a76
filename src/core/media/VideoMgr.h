#pragma once

#include <functional>
#include <map>
#include <set>

#include "core/MonoSingleton.h"
#include "core/media/VideoIconComponent.h"

namespace Yoln {

/// Plays each hero's portrait once, on a shared image that any number of `VideoIconComponent`s mirror.
class VideoMgr final : public MonoSingleton<VideoMgr> {
public:
    /// Shows the portrait, animated or still, in place of any asked for earlier. `finishedAction` runs when it is
    /// linked: inside the call if it is ready, and never if it cannot be loaded.
    void LoadIcon(VideoIconComponent& videoIcon, const std::string& icon, bool play,
                  std::function<void()> finishedAction = {});
    void OnLoaded(const std::string& key, Ref<Image> image);

private:
    Routine CheckWaitingQueue();

    std::map<std::string, Ref<Image>> _heroIcons;
    std::map<std::string, std::vector<Ref<VideoIconComponent>>> _waitingQueue;
    std::set<std::string> _inLoading;
};

}  // namespace Yoln
