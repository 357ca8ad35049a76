#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Yoln::Engine {

class Archive;

/// Something read from an archive. Assets are shared: while anyone holds one, loading it again gives the same object.
///
/// A kind of asset has `static constexpr std::string_view kEnding`, the ending of its entry, and
/// `static std::shared_ptr<T> Read(Archive&, const std::string& name)`, which throws on bad data.
class Asset {
public:
    virtual ~Asset() = default;

    std::string name;
};

/// One open archive file (docs/content.md). It keeps the assets loaded through it until it goes.
class Archive {
public:
    /// Throws when the file is missing or is no archive.
    explicit Archive(const std::filesystem::path& file);

    /// Null when there is no such asset, or when it is corrupt, which is logged.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        const auto read = [](Archive& archive, const std::string& asset) -> AssetPtr {
            return T::Read(archive, asset);
        };
        return std::static_pointer_cast<T>(Load(name, T::kEnding, read));
    }
    /// Stops keeping that one asset; it can be loaded again.
    void Unload(const Asset& asset);

    bool HasEntry(const std::string& entry) const;
    /// Throws when the entry is missing, damaged or unreasonably large.
    std::string ReadEntry(const std::string& entry) const;
    const std::filesystem::path& File() const { return _file; }

private:
    using AssetPtr = std::shared_ptr<Asset>;

    AssetPtr Load(const std::string& name, std::string_view ending, AssetPtr (*read)(Archive&, const std::string&));

    std::filesystem::path _file;
    std::unique_ptr<zip, void (*)(zip*)> _zip;
    std::map<std::string, AssetPtr> _kept;
};

/// Any bytes: a table, a text, a settings record.
struct TextAsset final : Asset {
    static constexpr std::string_view kEnding = ".bytes";
    static std::shared_ptr<TextAsset> Read(Archive& archive, const std::string& name);

    std::string bytes;
};

/// Direct, synchronous loading: for the engine's own needs, the references in templates and the built-in resources.
namespace Assets {

/// The folder of the archive files.
std::filesystem::path BundlesDir();
/// "prefabs/ui/homeui.sd" for "Prefabs/UI/HomeUI".
std::string FileNameOf(std::string_view archive);

namespace Detail {
struct Location {
    std::shared_ptr<Archive> archive;  // null when it cannot be opened, which is logged
    std::string asset;
};
Location Locate(std::string_view path);
void ReportMissing(const Location& location, std::string_view ending);
}  // namespace Detail

/// `path` is "ARCHIVE:ASSET", or just "ARCHIVE" when that ends in the asset's name. Logs and answers null on failure.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    const auto location = Detail::Locate(path);
    if (!location.archive) return nullptr;
    auto asset = location.archive->template Load<T>(location.asset);
    if (!asset) Detail::ReportMissing(location, T::kEnding);
    return asset;
}

/// A record built into the application, readable before any archive is loaded.
inline std::shared_ptr<TextAsset> LoadBuiltIn(const std::string& name) {
    return Load<TextAsset>("Builtin:" + name);
}

}  // namespace Assets
}  // namespace Yoln::Engine
