#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/Routine.h"

namespace Yoln::Engine {

/// Fetches one archive file asynchronously.
class ArchiveRequest {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,  ///< the file is not there
        ProtocolError,    ///< it is there but cannot be read
        DataError,        ///< it was read but is no archive
    };

    explicit ArchiveRequest(std::filesystem::path file) : _file(std::move(file)) {}

    /// To be awaited; ends in a later frame. The request must outlive it.
    Routine Send();

    Result GetResult() const { return _result; }
    const std::string& Error() const { return _error; }
    /// Null unless the request succeeded.
    const std::shared_ptr<Archive>& GetArchive() const { return _archive; }

private:
    std::filesystem::path _file;
    Result _result = Result::InProgress;
    std::string _error;
    std::shared_ptr<Archive> _archive;
};

/// The list of all archive files and what each depends on; the asset "Manifest" of the manifest archive.
class ArchiveManifest final : public Asset {
public:
    static constexpr std::string_view kEnding = ".manifest";
    static std::shared_ptr<ArchiveManifest> Read(Archive& archive, const std::string& name);

    std::vector<std::string> AllArchives() const;
    /// Direct and indirect, each once, an archive after those that it needs.
    std::vector<std::string> AllDependencies(const std::string& file) const;

private:
    std::map<std::string, std::vector<std::string>> _direct;
};

}  // namespace Yoln::Engine
