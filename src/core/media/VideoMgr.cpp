#include "core/media/VideoMgr.h"

#include "core/media/VideoIcon.h"
#include "core/util/TimeHelper.h"

namespace Yoln {

void VideoMgr::LoadIcon(VideoIconComponent& videoIcon, const std::string& icon, bool play,
                        std::function<void()> finishedAction) {
    // Otherwise a slow earlier portrait would replace this one.
    for (auto& [other, waiting] : _waitingQueue) std::erase(waiting, Ref(videoIcon));
    videoIcon.LinkedFinished = std::move(finishedAction);

    const std::string key = VideoIcon::KeyOf(icon, play);
    if (const auto ready = _heroIcons.find(key); ready != _heroIcons.end()) return videoIcon.LinkTo(ready->second);
    _waitingQueue[key].emplace_back(videoIcon);
    if (!_inLoading.insert(key).second) return;

    Node::Create(key, Owner()).Add<VideoIcon>().Load(icon, play, std::bind_front(&VideoMgr::OnLoaded, this));
    RestartRoutine(CheckWaitingQueue(), "CheckWaitingQueue");
}

void VideoMgr::OnLoaded(const std::string& key, Ref<Image> image) {
    _heroIcons[key] = image;
    _inLoading.erase(key);
}

Routine VideoMgr::CheckWaitingQueue() {
    for (;;) {
        co_await TimeHelper::WFS_0_1;
        for (auto& [key, waiting] : _waitingQueue) {
            // One at a time, because a component's callback may ask for other icons and so change these lists.
            while (!waiting.empty() && _heroIcons.contains(key)) {
                const Ref<VideoIconComponent> next = waiting.front();
                waiting.erase(waiting.begin());
                if (next) Guarded(key, [&] { next->LinkTo(_heroIcons[key]); });
            }
        }
    }
}

}  // namespace Yoln
