#pragma once

#include <functional>

#include "core/MonoSingleton.h"
#include "core/notices/BulletinVo.h"

namespace Yoln {

/// Downloads the operators' notices.
class BulletinMgr final : public MonoSingleton<BulletinMgr> {
public:
    using Notices = std::optional<std::vector<BulletinVo>>;

    /// Answers the notices that apply now, in file order; nothing when the file is unreadable or four attempts to fetch
    /// it fail. Loads that overlap all answer the latest callback.
    void Load(std::function<void(const Notices&)> finished);

    /// The part of `Load` that reads the file. A malformed notice is logged and skipped.
    static Notices ParseCurrent(std::string_view body);

private:
    Routine LoadByRequest();

    int _retryTimes = 0;
    std::function<void(const Notices&)> _loadFinished;
};

}  // namespace Yoln
