#pragma once

#include <functional>

#include "core/MonoSingleton.h"

namespace Yoln {

/// The one way in to the asset archives. An archive is named by its path, such as "Prefabs/UI/HomeUI".
class ResourceMgr final : public MonoSingleton<ResourceMgr> {
public:
    /// Reads the manifest and reports whether that worked. Until then every load answers null.
    void Init(std::function<void(bool)> initFinished);

    /// Answers the asset, or null, and counts one use of the archive even then. The answer comes in a later frame, or
    /// inside the call when the archive is already loaded; a component passes its callback through `Bind`.
    ///
    /// With no callback the archive is only loaded, and no use is counted.
    template <class T>
    void Load(std::string_view bundleName, std::string objName, std::function<void(std::shared_ptr<T>)> loadFinished) {
        if (!loadFinished) return Open(bundleName, {});
        Open(bundleName, [name = std::move(objName), finished = std::move(loadFinished)](Archive* archive) {
            finished(archive ? archive->Load<T>(name) : nullptr);
        });
    }

    /// Gives one use back; the archive is unloaded with the last.
    void Unload(std::string_view bundleName);
    /// Lets go of one asset while its archive stays. It can be loaded again.
    void UnloadAsset(std::string_view bundleName, const Asset& asset);

    bool InitFinished = false;

private:
    void Open(std::string_view bundleName, std::function<void(Archive*)> take);
};

}  // namespace Yoln
