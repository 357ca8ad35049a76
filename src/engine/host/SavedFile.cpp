/*
 * Stores small files so that a reader finds either the old bytes or the new ones, and moves
 * unusable files aside instead of deleting them. Write clears any stale draft, then Replace fills
 * a new one, flushes it, renames it over the file and flushes the folder. Read takes in a whole
 * file and reports absence apart from failure, so that a caller does not treat a file it could not
 * read as a new start. KeepAside and WasKeptAside share the naming rule in AsideName. No state is
 * held between calls.
 */
#include "engine/host/SavedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/Log.h"

namespace Yoln::Engine::SavedFile {
namespace {

namespace fs = std::filesystem;

/// How many damaged copies of one file are kept side by side.
constexpr int kMostKeptAside = 100;

/// Closes a descriptor with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }

    int Get() const { return _fd; }
    bool IsOpen() const { return _fd >= 0; }
    /// Closes at once, for the error that a close can report.
    bool Close() { return ::close(std::exchange(_fd, -1)) == 0; }

private:
    int _fd;
};

// Must be called straight after the failing call, since a later one may change errno. In Replace
// the returned code is built before the descriptor's destructor closes anything.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// A write may take only part of the bytes, so the loop drops what was taken and goes on with the
// rest. A result of 0 sets no errno and could repeat for ever, so it becomes an I/O error.
std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? LastError() : std::make_error_code(std::errc::io_error);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

/// Writes the draft and puts it in the file's place.
std::error_code Replace(const fs::path& file, const fs::path& draft, std::string_view bytes) {
    // O_EXCL makes this fail if the draft exists, which is why Write unlinks it first. The
    // owner-only mode stays with the file through the rename.
    Descriptor out(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!out.IsOpen()) return LastError();
    if (const std::error_code failure = WriteAll(out.Get(), bytes)) return failure;
    // The bytes must be on the disk before the rename, or a crash could leave the file's name on
    // incomplete contents.
    if (::fsync(out.Get()) != 0 || !out.Close()) return LastError();
    if (::rename(draft.c_str(), file.c_str()) != 0) return LastError();
    // The rename itself reaches the disk with the folder.
    if (const Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        folder.IsOpen()) {
        ::fsync(folder.Get());
    }
    return {};
}

}  // namespace

Reading Read(const fs::path& file) {
    std::error_code failure;
    // Follows links, so a link to nothing counts as missing.
    const fs::file_status status = fs::status(file, failure);
    if (status.type() == fs::file_type::not_found) return {};
    if (status.type() != fs::file_type::regular) return {Found::Unreadable, {}};

    const Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.IsOpen()) return {Found::Unreadable, {}};
    Reading reading{Found::Read, {}};
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::read(in.Get(), buffer, sizeof buffer);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return {Found::Unreadable, {}};
        if (read == 0) return reading;
        reading.bytes.append(buffer, static_cast<std::size_t>(read));
    }
}

bool Write(const fs::path& file, std::string_view bytes) {
    std::error_code failure;
    fs::create_directories(file.parent_path(), failure);
    const fs::path draft = file.string() + ".new";
    // What a crash half-way left behind.
    ::unlink(draft.c_str());
    if (!failure) failure = Replace(file, draft, bytes);
    if (!failure) return true;
    ::unlink(draft.c_str());
    Log::Error("Cannot save {}: {}", file.string(), failure.message());
    return false;
}

namespace {

fs::path AsideName(const fs::path& file, std::string_view label, int copy) {
    return file.string() + (copy == 1 ? fmt::format(".{}", label) : fmt::format(".{}-{}", label, copy));
}

}  // namespace

bool KeepAside(const fs::path& file, std::string_view label) {
    for (int copy = 1; copy <= kMostKeptAside; ++copy) {
        const fs::path aside = AsideName(file, label, copy);
        std::error_code failure;
        // Looks at the link itself: a dangling link also takes up a name, and the rename would
        // replace it.
        if (fs::exists(fs::symlink_status(aside, failure))) continue;
        fs::rename(file, aside, failure);
        if (failure) break;
        Log::Info("{} is kept as {}", file.string(), aside.filename().string());
        return true;
    }
    Log::Error("{} cannot be moved aside: it is left as it is", file.string());
    return false;
}

bool WasKeptAside(const fs::path& file) {
    std::error_code failure;
    // The first name is enough, because KeepAside tries it before the numbered ones.
    return fs::exists(fs::symlink_status(AsideName(file, "damaged", 1), failure));
}

}  // namespace Yoln::Engine::SavedFile
