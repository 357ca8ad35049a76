#pragma once

#include <filesystem>
#include <string>

namespace Yoln::Engine {

/// The persistent key-value store: "settings.json" in the data folder. Saved by `Save` and at shutdown, by replacing
/// the file whole. A file that cannot be read gives the defaults, and is moved aside, not overwritten, when the store
/// is next saved.
namespace Settings {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
/// Whether everything set so far is on the disk.
bool Save();
/// "settings.json" in the data folder.
std::filesystem::path File();
/// Whether the file was there at the start but could not be read, so that what it held is not known.
bool WasUnreadable();

}  // namespace Settings

}  // namespace Yoln::Engine
