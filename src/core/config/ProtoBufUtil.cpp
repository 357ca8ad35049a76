/*
 * Supplies the file access and error log behind the message templates. The file helpers throw, and
 * Guarded in the header turns that into a log line and an empty result.
 */
#include "core/config/ProtoBufUtil.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/Log.h"

namespace Yoln {

void ProtoBufUtil::LogFailure(std::string_view operation, std::string_view message, const std::exception& failure) {
    Engine::Log::Error("{}<{}> Field: {}", operation, message, failure.what());
}

std::string ProtoBufUtil::ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void ProtoBufUtil::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing brings a failed write to light here; the destructor would swallow it.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace Yoln
