#pragma once

#include <filesystem>
#include <string>

namespace Yoln::Servers {

/// The bytes of one entry ("hero.bytes") of an archive file. Throws `std::runtime_error` when it cannot be read.
std::string ReadArchiveEntry(const std::filesystem::path& archive, const std::string& entry);

}  // namespace Yoln::Servers
