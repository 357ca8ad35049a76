/*
 * Fetches archives with routines that share `AAssetCache` as their common record. A load takes the
 * request for its archive from `IsLoadAssetBundleAtInternal`, waits for it in `CacheBundle`, does
 * the same for the dependencies, and then counts a use. The manifest comes through the same path
 * and has to be there first, because it supplies both the names that may be requested and the
 * dependencies.
 */
#include "core/resources/AAssetBundleManager.h"

#include <algorithm>

#include "engine/host/Host.h"

namespace Yoln {
namespace {

const char* ManifestNameOf(Host::Platform platform) {
    switch (platform) {
        case Host::Platform::IPhone: return "iOS";
        case Host::Platform::Android: return "android";
        case Host::Platform::Windows: return "win";
        case Host::Platform::MacOs: return "macOS";
        case Host::Platform::Web: return "webGL";
        default: return "others";
    }
}

}  // namespace

void AAssetBundleManager::Init(std::filesystem::path assetsUri, std::function<void(bool)> initFinished) {
    _assetsUri = std::move(assetsUri);
    _manifestName = ManifestNameOf(Host::GetPlatform());
    StartRoutine(LoadManifestBundle(std::move(initFinished)), "LoadManifestBundle");
}

Routine AAssetBundleManager::LoadAssetAwaitLoad(std::string assetBundleName, std::function<void(Archive*)> take) {
    std::vector<std::string> dependencies;
    if (_manifest) dependencies = _manifest->AllDependencies(assetBundleName);
    {
        std::vector<std::string> needed = dependencies;
        needed.push_back(assetBundleName);
        // Guards the archive and its dependencies during the waits below: another caller's unload
        // could otherwise free one that has arrived while the rest are still on their way. Nothing
        // is awaited between the end of this block and `Use`, so the archive cannot go in between.
        const AAssetCache::LoadInProgress keepLoaded(std::move(needed));
        co_await CacheBundle(assetBundleName, IsLoadAssetBundleAtInternal(assetBundleName));
        co_await LoadDependencies(assetBundleName, dependencies);
    }
    if (take) take(Use(assetBundleName).get());
}

void AAssetBundleManager::OnDestroy() {
    AAssetCache::Clean();
    MonoSingleton::OnDestroy();
}

Routine AAssetBundleManager::LoadManifestBundle(std::function<void(bool)> initFinished) {
    co_await CacheBundle(_manifestName, IsLoadAssetBundleAtInternal(_manifestName));
    _manifest = GetAsset<ArchiveManifest>(_manifestName, "Manifest");
    CacheAssetBundleNameWithHash();
    if (initFinished) initFinished(_manifest != nullptr);
}

void AAssetBundleManager::CacheAssetBundleNameWithHash() {
    _assetBundleNames.clear();
    if (!_manifest) return;
    for (const std::string& name : _manifest->AllArchives()) _assetBundleNames[name] = name;
}

WebRequestCachePtr AAssetBundleManager::IsLoadAssetBundleAtInternal(const std::string& assetBundleName) {
    if (AAssetCache::InCache(assetBundleName)) return nullptr;
    if (auto inFlight = AAssetCache::GetWebRequestCache(assetBundleName)) return inFlight;

    const bool isManifest = assetBundleName == _manifestName;
    if (!isManifest && !_assetBundleNames.contains(assetBundleName)) {
        Log::Error("The manifest lists no archive {}", assetBundleName);
        return nullptr;
    }
    const auto location = _assetsUri / (isManifest ? assetBundleName : _assetBundleNames[assetBundleName]);
    auto request = std::make_shared<WebRequestCache>(ArchiveRequest(location));
    // Registered before it is sent, so that a second load asking in the meantime joins this
    // download instead of starting another.
    AAssetCache::SetWebRequestCache(assetBundleName, request);
    return request;
}

Routine AAssetBundleManager::CacheBundle(std::string bundleName, WebRequestCachePtr webRequestCache) {
    if (!webRequestCache) co_return;
    // The first routine to arrive finds false and sends the request. Later ones find true and wait
    // until the request has left the cache, which happens on success and failure alike.
    if (std::exchange(webRequestCache->cached, true)) {
        co_await NextFrame();
        do {
            co_await EndOfFrame();
        } while (AAssetCache::InWebRequestCache(bundleName));
        co_return;
    }

    ArchiveRequest& request = webRequestCache->webRequest;
    co_await request.Send();
    AAssetCache::RemoveWebRequestCache(bundleName);
    const ArchiveRequest::Result result = request.GetResult();
    if (result != ArchiveRequest::Result::Success) Log::Error("Cannot load {}: {}", bundleName, request.Error());
    // A request that failed in one of these ways leaves no bundle entry, so a later load tries
    // again. Another failure goes on to be stored, and `InCache` then prevents a new download.
    if (result == ArchiveRequest::Result::ConnectionError || result == ArchiveRequest::Result::ProtocolError) {
        AAssetCache::SetErrorCache(bundleName, request.Error());
        co_return;
    }
    AAssetCache::SetBundleCache(bundleName, {request.GetArchive(), bundleName});
    co_await NextFrame();
}

Routine AAssetBundleManager::LoadDependencies(std::string assetBundleName, std::vector<std::string> dependencies) {
    // Side by side: one after another, a screen with six dependencies would take a dozen frames to open.
    for (const std::string& dependency : dependencies) {
        // The request is registered while the argument is built, so the loop below sees the
        // pending downloads from its first check.
        StartRoutine(CacheBundle(dependency, IsLoadAssetBundleAtInternal(dependency)));
    }
    while (std::ranges::any_of(dependencies, AAssetCache::InWebRequestCache)) co_await NextFrame();
    // Recorded last, because a use is counted just for the dependencies that are loaded by now.
    AAssetCache::SetDependCache(assetBundleName, dependencies);
}

std::shared_ptr<Archive> AAssetBundleManager::Use(const std::string& assetBundleName) {
    AAssetBundle* bundle = AAssetCache::GetBundleCache(assetBundleName);
    if (!bundle || !bundle->m_AssetBundle) return nullptr;
    bundle->Retain();
    return bundle->m_AssetBundle;
}

}  // namespace Yoln
