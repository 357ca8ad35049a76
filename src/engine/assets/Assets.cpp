/*
 * Reads assets out of zip archives and shares them between all who load them. A path goes through
 * Locate, which opens the archive or reuses one from this frame, and then Archive::Load looks for
 * a live asset before it reads the entry. Archives own what was loaded through them, while the
 * global table holds only weak references, so it never keeps an asset alive.
 */
#include "engine/assets/Assets.h"

#include <zip.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine {
namespace {

constexpr zip_uint64_t kLargestEntry = 128u << 20;

/// Every asset that someone still holds, by file and entry.
RunLocal<std::map<std::string, std::weak_ptr<Asset>>> liveAssets;
/// The entries being read now, to catch an asset that names itself.
RunLocal<std::set<std::string>> beingRead;

/// Keeps directly opened archives to the end of the frame: one template names the same few many times over.
struct RecentArchives final : System {
    void Tick(Phase phase) override {
        // The exchange empties `byName` before the old archives are destroyed, so nothing that
        // runs during their destruction sees a half-cleared map.
        if (phase == Phase::Draw) std::exchange(byName, {});
    }

    std::map<std::string, std::shared_ptr<Archive>> byName;
};

}  // namespace

// Normalising the path lets two spellings such as "a/../b.sd" and "b.sd" share the same live
// assets.
Archive::Archive(const std::filesystem::path& file)
    : _file(file.lexically_normal()), _zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (_zip) return;
    const bool exists = std::filesystem::exists(file);
    throw std::runtime_error(fmt::format("{} {}", file.string(), exists ? "is not a valid archive" : "is missing"));
}

bool Archive::HasEntry(const std::string& entry) const {
    return zip_name_locate(_zip.get(), entry.c_str(), 0) >= 0;
}

std::string Archive::ReadEntry(const std::string& entry) const {
    zip_stat_t stat;
    if (zip_stat(_zip.get(), entry.c_str(), 0, &stat) != 0) throw std::runtime_error(entry + " is missing");
    // Must come before the string is allocated, since its length is the size that the archive
    // declares. The limit is 128 MiB.
    if (stat.size > kLargestEntry) throw std::runtime_error(entry + " is too large");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip.get(), stat.index, 0),
                                                                  zip_fclose);
    std::string bytes(stat.size, '\0');
    // Reading one more byte has to give 0. A 1 would mean more data than declared, and a negative
    // number an error.
    char beyond;
    // The checksum is verified only by the read that meets the end.
    if (!file || zip_fread(file.get(), bytes.data(), stat.size) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw std::runtime_error(entry + " is damaged");
    }
    return bytes;
}

Archive::AssetPtr Archive::Load(const std::string& name, std::string_view ending,
                                AssetPtr (*read)(Archive&, const std::string&)) {
    const std::string entry = name + std::string(ending);
    const std::string key = (_file / entry).string();
    // A live asset is also kept by this archive, so it stays even if the archive that first read
    // it goes.
    if (AssetPtr live = (*liveAssets)[key].lock()) return _kept[entry] = live;
    // A missing entry gives null without a log. So does one that is already being read: if A loads
    // B and B loads A, the inner load of A gets null and the outer one can finish.
    if (!HasEntry(entry) || !beingRead->insert(key).second) return nullptr;

    AssetPtr asset;
    try {
        asset = read(*this, name);
        asset->name = name;
        (*liveAssets)[key] = _kept[entry] = asset;
    } catch (const std::exception& failure) {
        Log::Error("Cannot read {} in {}: {}", entry, _file.string(), failure.what());
    }
    // Also reached after a logged failure, so that a later load tries again.
    beingRead->erase(key);
    return asset;
}

// Drops only this archive's reference. While someone else holds the asset, loading gives that same
// object; otherwise the entry is read anew.
void Archive::Unload(const Asset& asset) {
    std::erase_if(_kept, [&](const auto& entry) { return entry.second.get() == &asset; });
}

std::shared_ptr<TextAsset> TextAsset::Read(Archive& archive, const std::string& name) {
    auto asset = std::make_shared<TextAsset>();
    asset->bytes = archive.ReadEntry(name + std::string(kEnding));
    return asset;
}

std::filesystem::path Assets::BundlesDir() {
    return Options().assetsDir / "bundles";
}

std::string Assets::FileNameOf(std::string_view archive) {
    std::string name(archive);
    std::ranges::transform(name, name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return name + ".sd";
}

Assets::Detail::Location Assets::Detail::Locate(std::string_view path) {
    const auto colon = path.find(':');
    const std::string_view archiveName = path.substr(0, colon);
    // "UI/Icons:Coin" gives the archive "UI/Icons" and the asset "Coin", while "Prefabs/UI/HomeUI"
    // names the archive whole and the asset "HomeUI". Without any slash, npos + 1 wraps to 0 and
    // the whole path is the asset.
    const std::string asset(colon == path.npos ? path.substr(path.rfind('/') + 1) : path.substr(colon + 1));
    const std::string file = FileNameOf(archiveName);
    // A reference to the slot in the map, so opening the archive also stores it. After a failure
    // the slot stays null and the next call tries again.
    auto& archive = Service<RecentArchives>().byName[file];
    try {
        if (!archive) archive = std::make_shared<Archive>(BundlesDir() / file);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
    return {archive, asset};
}

// Needs a non-null archive. It is silent when the entry exists, because a failed read has been
// logged by Archive::Load.
void Assets::Detail::ReportMissing(const Location& location, std::string_view ending) {
    const std::string entry = location.asset + std::string(ending);
    if (!location.archive->HasEntry(entry)) Log::Error("{} has no {}", location.archive->File().string(), entry);
}

}  // namespace Yoln::Engine
