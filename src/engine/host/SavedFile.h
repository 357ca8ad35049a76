#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Yoln::Engine {

/// The files of the data folder that must outlast a crash, a full disk and damage: the settings and the player's
/// login. Only their owner may read them.
namespace SavedFile {

enum class Found {
    Missing,
    Read,
    /// Something is there that cannot be read: a folder in its place, a read error.
    Unreadable,
};

struct Reading {
    Found found = Found::Missing;
    std::string bytes;
};

Reading Read(const std::filesystem::path& file);
/// Replaces the file whole or not at all: writes a draft beside it, flushes it to the disk, then renames it over the
/// file. Makes the folder if need be. A failure is logged.
bool Write(const std::filesystem::path& file, std::string_view bytes);
/// Moves a file that cannot be used out of the way, under a name not yet taken ("settings.json.damaged", then
/// "settings.json.damaged-2", ...; another label in place of "damaged" for a file that is sound but not wanted), so
/// that it can still be repaired. The caller has logged why; this logs where the file went, and an error when it
/// cannot be moved.
bool KeepAside(const std::filesystem::path& file, std::string_view label = "damaged");
/// Whether a damaged copy of the file has been kept aside.
bool WasKeptAside(const std::filesystem::path& file);

}  // namespace SavedFile

}  // namespace Yoln::Engine
