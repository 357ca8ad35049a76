#pragma once

#include <string>

namespace Yoln::Engine {

/// The persistent key-value store, in the data folder. Saved by `Save` and at shutdown, by replacing the file whole.
namespace Settings {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void Save();

}  // namespace Settings

}  // namespace Yoln::Engine
