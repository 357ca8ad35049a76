/*
 * Opens an archive for reading, copies one entry out in chunks, and turns each failure into an
 * exception that names the archive.
 */
#include "servers/tables/Archive.h"

#include <fmt/format.h>
#include <zip.h>
#include <memory>
#include <stdexcept>

namespace Yoln::Servers {

std::string ReadArchiveEntry(const std::filesystem::path& archive, const std::string& entry) {
    // Declared before `file`, so it is destroyed after it. Discarding closes the archive without
    // writing.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip) throw std::runtime_error(fmt::format("cannot open the archive {}", archive.string()));

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(zip.get(), entry.c_str(), 0), zip_fclose);
    if (!file) throw std::runtime_error(fmt::format("{} has no entry {}", archive.string(), entry));

    std::string bytes;
    char chunk[16 * 1024];
    while (const auto count = zip_fread(file.get(), chunk, sizeof chunk)) {
        // Tested before the append, where a negative count would turn into a huge size.
        if (count < 0) throw std::runtime_error(fmt::format("{} is damaged in {}", entry, archive.string()));
        bytes.append(chunk, count);
    }
    return bytes;
}

}  // namespace Yoln::Servers
