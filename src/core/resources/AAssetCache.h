#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ArchiveRequest.h"

namespace Yoln {

/// One loaded archive and the number of its uses.
struct AAssetBundle {
    void Retain() { ++m_ReferencedCount; }
    /// With the last use the archive is unloaded and this object goes, unless a load still needs it.
    void Release();
    int RetainCount() const { return m_ReferencedCount; }

    /// Null when the file was no archive; it then stays dead for the run.
    std::shared_ptr<Engine::Archive> m_AssetBundle;
    std::string m_AssetBundleName;
    int m_ReferencedCount = 0;
};

/// One download in flight.
struct WebRequestCache {
    Engine::ArchiveRequest webRequest;
    /// Whether a load has sent it; the others wait for that one.
    bool cached = false;
};

using WebRequestCachePtr = std::shared_ptr<WebRequestCache>;

/// What is known about each archive, by file name. Lookups answer null, or nothing, for a name that is absent.
namespace AAssetCache {

/// While one of these lasts, its archives stay loaded whatever their counts.
class LoadInProgress {
public:
    explicit LoadInProgress(std::vector<std::string> names);
    LoadInProgress(const LoadInProgress&) = delete;
    LoadInProgress& operator=(const LoadInProgress&) = delete;
    ~LoadInProgress();

private:
    std::vector<std::string> _names;
};

AAssetBundle* GetBundleCache(const std::string& name);
void SetBundleCache(const std::string& name, AAssetBundle bundle);
bool InCache(const std::string& name);
/// Forgets a loaded archive and gives back its uses of its dependencies.
void FreeBundle(const std::string& name);

WebRequestCachePtr GetWebRequestCache(const std::string& name);
void SetWebRequestCache(const std::string& name, WebRequestCachePtr request);
void RemoveWebRequestCache(const std::string& name);
bool InWebRequestCache(const std::string& name);

std::vector<std::string> GetDependCache(const std::string& name);
/// A loaded archive holds one use of each of these that is loaded, from now until it unloads.
void SetDependCache(const std::string& name, const std::vector<std::string>& dependencies);
void UnloadDependencies(const std::string& name);

std::optional<std::string> GetErrorCache(const std::string& name);
void SetErrorCache(const std::string& name, std::string text);

/// Gives back one use, or all of them.
void UnloadAssetBundle(const std::string& name);
void UnloadAssetBundleWithoutRetain(const std::string& name);
/// Unloads and forgets everything.
void Clean();

}  // namespace AAssetCache
}  // namespace Yoln
