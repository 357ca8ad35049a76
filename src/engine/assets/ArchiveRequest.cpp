/*
 * Opens an archive inside a routine and sorts any failure into a result code, and answers
 * dependency questions from a parsed manifest.
 */
#include "engine/assets/ArchiveRequest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <ranges>
#include <set>

namespace Yoln::Engine {

Routine ArchiveRequest::Send() {
    // Waits before doing anything, so the caller sees InProgress first. The opening itself then
    // runs in one go within a later frame.
    co_await NextFrame();
    try {
        _archive = std::make_shared<Archive>(_file);
        _result = Result::Success;
    } catch (const std::exception& failure) {
        _error = failure.what();
        // The overloads taking an error code do not throw, which matters inside this handler. A
        // directory exists but is no regular file, so it gives ProtocolError.
        std::error_code ignored;
        if (!std::filesystem::exists(_file, ignored)) {
            _result = Result::ConnectionError;
        } else {
            const bool readable = std::filesystem::is_regular_file(_file, ignored) && std::ifstream(_file);
            _result = readable ? Result::DataError : Result::ProtocolError;
        }
    }
}

std::shared_ptr<ArchiveManifest> ArchiveManifest::Read(Archive& archive, const std::string& name) {
    auto manifest = std::make_shared<ArchiveManifest>();
    nlohmann::json::parse(archive.ReadEntry(name + std::string(kEnding))).get_to(manifest->_direct);
    return manifest;
}

std::vector<std::string> ArchiveManifest::AllArchives() const {
    const auto files = std::views::keys(_direct);
    return {files.begin(), files.end()};
}

// Adds an archive after visiting what it needs: if A needs B and C, which both need D, the answer
// is D, B, C. Having `file` in `seen` from the start keeps it out of its own list, and `seen` also
// ends cycles.
std::vector<std::string> ArchiveManifest::AllDependencies(const std::string& file) const {
    std::vector<std::string> ordered;
    std::set<std::string> seen{file};
    const auto visit = [&](const auto& self, const std::string& archive) -> void {
        const auto entry = _direct.find(archive);
        if (entry == _direct.end()) return;
        for (const std::string& dependency : entry->second) {
            if (!seen.insert(dependency).second) continue;
            self(self, dependency);
            ordered.push_back(dependency);
        }
    };
    visit(visit, file);
    return ordered;
}

}  // namespace Yoln::Engine
