/*
 * Turns archive paths into file names and hands the work to `AAssetBundleManager` and
 * `AAssetCache`, which count the uses.
 */
#include "core/resources/ResourceMgr.h"

#include "core/resources/AAssetBundleManager.h"

namespace Yoln {

void ResourceMgr::Init(std::function<void(bool)> initFinished) {
    Log::Info("Resource uri: {}", Assets::BundlesDir().string());
    AAssetBundleManager::Instance().Init(Assets::BundlesDir(), Bind([this, initFinished](bool ready) {
                                             // The callback runs first, so code inside it still
                                             // sees `InitFinished` as false. The flag is set
                                             // afterwards whether or not the manifest could be
                                             // read.
                                             if (initFinished) initFinished(ready);
                                             InitFinished = true;
                                         }));
}

void ResourceMgr::Unload(std::string_view bundleName) {
    AAssetCache::UnloadAssetBundle(Assets::FileNameOf(bundleName));
}

void ResourceMgr::UnloadAsset(std::string_view bundleName, const Asset& asset) {
    const AAssetBundle* bundle = AAssetCache::GetBundleCache(Assets::FileNameOf(bundleName));
    // Looked up directly in the cache, so no use is counted.
    if (bundle && bundle->m_AssetBundle) bundle->m_AssetBundle->Unload(asset);
}

void ResourceMgr::Open(std::string_view bundleName, std::function<void(Archive*)> take) {
    StartRoutine(AAssetBundleManager::Instance().LoadAssetAwaitLoad(Assets::FileNameOf(bundleName), std::move(take)));
}

}  // namespace Yoln
