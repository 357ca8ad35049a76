#pragma once

#include <string>
#include <string_view>

#include "support/engine/EngineTest.h"

namespace Yoln::Testing {

/// The built content as a folder of links, in which a test can change single archives. Archives are named by path.
class AssetOverlay {
public:
    explicit AssetOverlay(const std::filesystem::path& assetsDir);

    /// To be given to the engine as its assets folder.
    const std::filesystem::path& Path() const { return _dir.Path(); }
    std::filesystem::path FileOf(std::string_view archive) const;

    std::string ReadEntry(std::string_view archive, const std::string& entry) const;
    void WriteEntry(std::string_view archive, const std::string& entry, std::string_view bytes);
    /// Replaces the archive by a file that is no archive.
    void Corrupt(std::string_view archive);
    void Remove(std::string_view archive);

private:
    TempDir _dir;
};

}  // namespace Yoln::Testing
