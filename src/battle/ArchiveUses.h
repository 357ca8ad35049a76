#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceMgr.h"

namespace Yoln {

/// The uses of archives that one owner has taken, so that it gives back exactly those. A load that is still under way
/// when they are released gives its own use back on arrival, and does not call back.
class ArchiveUses {
public:
    ArchiveUses() = default;
    ArchiveUses(const ArchiveUses&) = delete;
    ArchiveUses& operator=(const ArchiveUses&) = delete;
    ~ArchiveUses() { Release(); }

    /// Loads the asset named after the last part of the archive's path. Calls back only if there is one; `missing`, if
    /// given, runs instead when the load fails before the uses are released.
    template <class T>
    void Load(const std::string& archive, std::function<void(const std::shared_ptr<T>&)> arrived,
              std::function<void()> missing = {}) {
        auto count = [held = std::weak_ptr(_held), archive, arrived = std::move(arrived),
                      missing = std::move(missing)](std::shared_ptr<T> asset) {
            const auto uses = held.lock();
            if (!uses || !asset) {
                ResourceMgr::Instance().Unload(archive);
                if (uses && missing) missing();
                return;
            }
            uses->push_back(archive);
            arrived(asset);
        };
        ResourceMgr::Instance().Load<T>(archive, archive.substr(archive.rfind('/') + 1), std::move(count));
    }

    void Release();

private:
    std::shared_ptr<std::vector<std::string>> _held = std::make_shared<std::vector<std::string>>();
};

}  // namespace Yoln
