#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "core/MonoSingleton.h"
#include "core/resources/AAssetCache.h"

namespace Yoln {

/// Fetches archives and their dependencies for `ResourceMgr`, each file once however many loads ask for it. Archives
/// are named by file here.
class AAssetBundleManager final : public MonoSingleton<AAssetBundleManager> {
public:
    void Init(std::filesystem::path assetsUri, std::function<void(bool)> initFinished);

    /// Loads the archive and its dependencies; then, if there is a `take`, counts one use and hands it the archive, or
    /// null.
    Routine LoadAssetAwaitLoad(std::string assetBundleName, std::function<void(Archive*)> take);

    /// From an archive that is loaded already, counting one use of it.
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& assetBundleName, const std::string& assetName) {
        const auto archive = Use(assetBundleName);
        return archive ? archive->Load<T>(assetName) : nullptr;
    }
    void UnloadAssetBundle(const std::string& assetBundleName) { AAssetCache::UnloadAssetBundle(assetBundleName); }

private:
    void OnDestroy() override;

    Routine LoadManifestBundle(std::function<void(bool)> initFinished);
    void CacheAssetBundleNameWithHash();
    /// The download of that archive, new or in flight. Null when it is loaded, or unknown.
    WebRequestCachePtr IsLoadAssetBundleAtInternal(const std::string& assetBundleName);
    Routine CacheBundle(std::string bundleName, WebRequestCachePtr webRequestCache);
    Routine LoadDependencies(std::string assetBundleName, std::vector<std::string> dependencies);
    static std::shared_ptr<Archive> Use(const std::string& assetBundleName);

    std::filesystem::path _assetsUri;
    std::string _manifestName;
    std::shared_ptr<ArchiveManifest> _manifest;
    /// From each file name in the manifest to the path that is requested for it.
    std::map<std::string, std::string> _assetBundleNames;
};

}  // namespace Yoln
