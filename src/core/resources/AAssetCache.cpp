/*
 * Holds the shared tables of archives, downloads, dependencies and errors, and the counting that
 * decides when an archive goes. A release that brings a count to zero frees the archive, which
 * releases its dependencies in turn, so one unload can run down a whole chain. Archives named in
 * `neededByLoads` are spared.
 */
#include "core/resources/AAssetCache.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/Prelude.h"

namespace Yoln {
namespace {

RunLocal<std::map<std::string, AAssetBundle>> assetBundleCache;
RunLocal<std::map<std::string, WebRequestCachePtr>> webRequestCaches;
RunLocal<std::map<std::string, std::vector<std::string>>> dependCache;
RunLocal<std::map<std::string, std::string>> errorCache;
RunLocal<std::multiset<std::string>> neededByLoads;

template <class Value>
Value* Find(std::map<std::string, Value>& map, const std::string& name) {
    const auto entry = map.find(name);
    return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

void AAssetBundle::Release() {
    // A count of 2 falls to 1 and the archive stays; 1 falls to 0 and it goes, unless a load needs
    // it. In that case it stays loaded at zero, where further releases change nothing.
    if (m_ReferencedCount == 0 || --m_ReferencedCount > 0 || neededByLoads->contains(m_AssetBundleName)) return;
    // The name is copied because freeing destroys this object, and the name is still needed
    // afterwards to find the dependencies.
    AAssetCache::FreeBundle(std::string(m_AssetBundleName));
}

namespace AAssetCache {

LoadInProgress::LoadInProgress(std::vector<std::string> names) : _names(std::move(names)) {
    neededByLoads->insert(_names.begin(), _names.end());
}

LoadInProgress::~LoadInProgress() {
    // Takes out one entry per name; `erase` by name would also drop those of other loads that need
    // the same archive.
    for (const std::string& name : _names) neededByLoads->extract(name);
}

AAssetBundle* GetBundleCache(const std::string& name) {
    return Find(*assetBundleCache, name);
}

void SetBundleCache(const std::string& name, AAssetBundle bundle) {
    assetBundleCache->emplace(name, std::move(bundle));
}

bool InCache(const std::string& name) {
    return assetBundleCache->contains(name);
}

void FreeBundle(const std::string& name) {
    assetBundleCache->erase(name);
    UnloadDependencies(name);
}

WebRequestCachePtr GetWebRequestCache(const std::string& name) {
    const auto* request = Find(*webRequestCaches, name);
    return request ? *request : nullptr;
}

void SetWebRequestCache(const std::string& name, WebRequestCachePtr request) {
    webRequestCaches->emplace(name, std::move(request));
}

void RemoveWebRequestCache(const std::string& name) {
    webRequestCaches->erase(name);
}

bool InWebRequestCache(const std::string& name) {
    return webRequestCaches->contains(name);
}

std::vector<std::string> GetDependCache(const std::string& name) {
    const auto* held = Find(*dependCache, name);
    return held ? *held : std::vector<std::string>();
}

void SetDependCache(const std::string& name, const std::vector<std::string>& dependencies) {
    if (!InCache(name)) return;
    for (const std::string& dependency : dependencies) {
        auto& held = (*dependCache)[name];
        AAssetBundle* bundle = GetBundleCache(dependency);
        // An archive loaded three times still holds one use of each dependency, since those
        // already in `held` are skipped.
        if (!bundle || std::ranges::find(held, dependency) != held.end()) continue;
        bundle->Retain();
        held.push_back(dependency);
    }
}

void UnloadDependencies(const std::string& name) {
    // The record is detached before the walk, because releasing a dependency can free it and so
    // change `dependCache` again.
    const auto record = dependCache->extract(name);
    if (record) std::ranges::for_each(record.mapped(), UnloadAssetBundle);
}

std::optional<std::string> GetErrorCache(const std::string& name) {
    const auto* text = Find(*errorCache, name);
    return text ? std::optional(*text) : std::nullopt;
}

void SetErrorCache(const std::string& name, std::string text) {
    (*errorCache)[name] = std::move(text);
}

void UnloadAssetBundle(const std::string& name) {
    if (AAssetBundle* bundle = GetBundleCache(name)) bundle->Release();
}

void UnloadAssetBundleWithoutRetain(const std::string& name) {
    const AAssetBundle* bundle = GetBundleCache(name);
    // The count is read once, up front: the last release destroys the bundle, so the pointer must
    // not be used inside the loop.
    for (int uses = bundle ? bundle->RetainCount() : 0; uses > 0; --uses) UnloadAssetBundle(name);
    RemoveWebRequestCache(name);
}

void Clean() {
    // `neededByLoads` is left alone, as each load in progress takes its own names out.
    assetBundleCache->clear();
    webRequestCaches->clear();
    dependCache->clear();
    errorCache->clear();
}

}  // namespace AAssetCache
}  // namespace Yoln
