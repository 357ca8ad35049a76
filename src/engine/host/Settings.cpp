#include "engine/host/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine::Settings {
namespace {

class Store {
public:
    Store() {
        std::ifstream stream(_file);
        if (!stream) return;
        auto stored = nlohmann::json::parse(stream, nullptr, false);
        if (stored.is_object()) {
            _values = std::move(stored);
        } else {
            Log::Error("{} is damaged; using the default settings", _file.string());
        }
    }
    ~Store() { Save(); }

    bool Has(const std::string& key) const { return _values.contains(key); }

    template <class T>
    T Get(const std::string& key, T fallback) const {
        const auto value = _values.find(key);
        if (value == _values.end()) return fallback;
        return (std::is_integral_v<T> ? value->is_number_integer() : value->is_number()) ? value->get<T>() : fallback;
    }

    void Set(const std::string& key, nlohmann::json value) {
        _values[key] = std::move(value);
        _changed = true;
    }

    /// Writes beside the file and renames, so that a kill half-way leaves the old settings whole.
    void Save() {
        if (!_changed) return;
        std::error_code failure;
        std::filesystem::create_directories(_file.parent_path(), failure);
        const std::filesystem::path draft = _file.string() + ".new";
        std::ofstream stream(draft);
        stream << _values.dump(2) << '\n';
        stream.close();
        if (stream) std::filesystem::rename(draft, _file, failure);
        _changed = !stream || failure;
        if (_changed) Log::Error("Cannot save {}", _file.string());
    }

private:
    std::filesystem::path _file = Options().dataDir / "settings.json";
    nlohmann::json _values = nlohmann::json::object();
    bool _changed = false;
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

void SetInt(const std::string& key, int value) {
    store->Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    store->Set(key, value);
}

void Save() {
    store->Save();
}

}  // namespace Yoln::Engine::Settings
