#include "core/notices/BulletinMgr.h"

#include <nlohmann/json.hpp>

#include "core/settings/GameConfig.h"
#include "engine/JsonShape.h"
#include "engine/http/WebRequest.h"

namespace Yoln {
namespace {

constexpr int kMostRetries = 3;
// A notice is a flat object of seven members; far more would only slow the reading of an ordered object to a halt.
constexpr std::size_t kMostDepth = 32;
constexpr int kMostMembers = 1024;

}  // namespace

void BulletinMgr::Load(std::function<void(const Notices&)> finished) {
    _retryTimes = 0;
    _loadFinished = std::move(finished);
    StartRoutine(LoadByRequest(), "LoadByRequest");
}

BulletinMgr::Notices BulletinMgr::ParseCurrent(std::string_view body) {
    if (!Engine::HasModestShape(body, kMostDepth, kMostMembers)) {
        Log::Error("The notices file is nested too deeply or too wide");
        return std::nullopt;
    }
    const auto file = nlohmann::ordered_json::parse(body, nullptr, false);
    if (!file.is_array()) {
        Log::Error("The notices file is not a JSON array");
        return std::nullopt;
    }
    // One reading of the clock, so that notices sharing a bound agree.
    const DateTime now = TimeHelper::LocalNow();
    const int build = GameConfig::Instance().BuildNumber();
    std::vector<BulletinVo> current;
    for (std::size_t i = 0; i < file.size(); ++i) {
        auto notice = BulletinVo::ParseFromJson(file[i]);
        if (!notice) Log::Error("Skipping the malformed notice at index {}", i);
        if (notice && notice->IsCurrent(build, now)) current.push_back(std::move(*notice));
    }
    return current;
}

Routine BulletinMgr::LoadByRequest() {
    Notices notices;
    do {
        const WebRequest request({.url = GameConfig::Instance().AssetsRoot() + "gg.json"});
        while (!request.IsDone()) co_await NextFrame();
        if (request.GetResult() != WebRequest::Result::Success) continue;
        notices = ParseCurrent(request.Body());
        break;
    } while (_retryTimes++ < kMostRetries);
    if (const auto finished = _loadFinished) finished(notices);
}

}  // namespace Yoln
