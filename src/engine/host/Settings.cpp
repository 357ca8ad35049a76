/*
 * Keeps the settings as one JSON object in memory, read when the store is built and written back
 * only if something was set. The free functions all go through the one `store` object, whose typed
 * Get returns the caller's fallback when a key is absent or holds another kind of value. An
 * unusable file leaves the object empty, and the first save that has something to write moves that
 * file aside before writing.
 */
#include "engine/host/Settings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/JsonShape.h"
#include "engine/Log.h"
#include "engine/host/SavedFile.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine::Settings {

std::filesystem::path File() {
    return Options().dataDir / "settings.json";
}

namespace {

constexpr std::size_t kDeepestSettings = 32;

class Store {
public:
    Store() {
        const SavedFile::Reading reading = SavedFile::Read(_file);
        if (reading.found == SavedFile::Found::Missing) return;
        // Writing the tree back recurses, so a file nested past anything that a setting holds is refused here.
        const bool modest = HasModestShape(reading.bytes, kDeepestSettings, std::numeric_limits<int>::max());
        // Parsing without exceptions yields a discarded value on bad input, and a refused shape
        // yields null. Neither is an object, so both end in the damaged branch below, as does
        // valid JSON such as a bare list.
        auto stored = modest ? nlohmann::json::parse(reading.bytes, nullptr, false) : nlohmann::json();
        if (reading.found == SavedFile::Found::Read && stored.is_object()) {
            _values = std::move(stored);
            return;
        }
        _damaged = _unreadable = true;
        Log::Error("{} cannot be read; using the default settings", _file.string());
    }
    // Nobody sees the result here; a caller that must know whether saving worked calls Save
    // beforehand.
    ~Store() { Save(); }

    bool Has(const std::string& key) const { return _values.contains(key); }
    bool WasUnreadable() const { return _unreadable; }

    template <class T>
    T Get(const std::string& key, T fallback) const {
        const auto value = _values.find(key);
        if (value == _values.end()) return fallback;
        // A whole number also serves as a float, but not the reverse: a stored 3 gives GetFloat
        // 3.0, while a stored 3.5 gives GetInt its fallback.
        const bool fits = std::is_same_v<T, std::string> ? value->is_string()
                          : std::is_integral_v<T>        ? value->is_number_integer()
                                                         : value->is_number();
        return fits ? value->get<T>() : fallback;
    }

    void Set(const std::string& key, nlohmann::json value) {
        _values[key] = std::move(value);
        _changed = true;
    }

    bool Save() {
        // With nothing set, even a damaged file stays where it is.
        if (!_changed) return true;
        // The player may still repair the old file, and it may hold what the defaults lack.
        if (_damaged && !SavedFile::KeepAside(_file)) return false;
        // Cleared once the old file has moved, so that a later save does not move aside the file
        // written here. `_unreadable` stays set, as it tells how the run started.
        _damaged = false;
        // A failed write leaves `_changed` set, so the next Save tries again.
        _changed = !SavedFile::Write(_file, _values.dump(2) + '\n');
        return !_changed;
    }

private:
    std::filesystem::path _file = File();
    nlohmann::json _values = nlohmann::json::object();
    bool _changed = false;
    /// Not yet moved aside.
    bool _damaged = false;
    bool _unreadable = false;
};

RunLocal<Store> store;

}  // namespace

bool HasKey(const std::string& key) {
    return store->Has(key);
}

int GetInt(const std::string& key, int fallback) {
    return store->Get(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return store->Get(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return store->Get(key, fallback);
}

void SetInt(const std::string& key, int value) {
    store->Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    store->Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    store->Set(key, value);
}

bool Save() {
    return store->Save();
}

bool WasUnreadable() {
    return store->WasUnreadable();
}

}  // namespace Yoln::Engine::Settings
