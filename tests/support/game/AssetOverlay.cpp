/*
 * Mirrors the built bundles as symbolic links in a temporary folder, so that a test can alter
 * single archives without copying the rest. The built files stay as they are because each change
 * first takes the link out of the way.
 */
#include "support/game/AssetOverlay.h"

#include <zip.h>

#include <fstream>

namespace Yoln::Testing {

namespace fs = std::filesystem;

AssetOverlay::AssetOverlay(const fs::path& assetsDir) {
    // Links are resolved from the folder they lie in, so their targets must be absolute.
    const fs::path built = fs::canonical(assetsDir);
    for (const auto& file : fs::recursive_directory_iterator(built / "bundles")) {
        if (file.is_directory()) continue;
        const fs::path link = Path() / file.path().lexically_relative(built);
        fs::create_directories(link.parent_path());
        fs::create_symlink(file, link);
    }
}

fs::path AssetOverlay::FileOf(std::string_view archive) const {
    return Path() / "bundles" / Engine::Assets::FileNameOf(archive);
}

std::string AssetOverlay::ReadEntry(std::string_view archive, const std::string& entry) const {
    return Engine::Archive(FileOf(archive)).ReadEntry(entry);
}

void AssetOverlay::WriteEntry(std::string_view archive, const std::string& entry, std::string_view bytes) {
    const fs::path file = FileOf(archive);
    // Swaps the link for a copy on the first write. Later writes find a plain file and add to the
    // earlier changes.
    if (fs::is_symlink(file)) {
        const fs::path original = fs::read_symlink(file);
        fs::remove(file);
        fs::copy_file(original, file);
    }
    zip_t* zip = zip_open(file.c_str(), 0, nullptr);
    // libzip does not copy the buffer, so `bytes` must last until zip_close, which does the
    // writing.
    zip_source_t* source = zip ? zip_source_buffer(zip, bytes.data(), bytes.size(), 0) : nullptr;
    if (!source || zip_file_add(zip, entry.c_str(), source, ZIP_FL_OVERWRITE) < 0 || zip_close(zip) < 0) {
        throw std::runtime_error("cannot rewrite " + file.string());
    }
}

void AssetOverlay::Corrupt(std::string_view archive) {
    // Opening the link for writing would overwrite the built archive behind it.
    Remove(archive);
    std::ofstream(FileOf(archive)) << "not an archive";
}

void AssetOverlay::Remove(std::string_view archive) {
    fs::remove(FileOf(archive));
}

}  // namespace Yoln::Testing
