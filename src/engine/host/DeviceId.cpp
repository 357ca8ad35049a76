// The device id is the player's login: losing it loses the account. It is kept twice, in "device-id" and in the
// settings, each copy with a check that tells a damaged copy from a sound one, so that either repairs the other.

#include <zlib.h>

#include <algorithm>
#include <random>
#include <utility>

#include "engine/Log.h"
#include "engine/host/Host.h"
#include "engine/host/SavedFile.h"
#include "engine/host/Settings.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine::Host {
namespace {

constexpr std::size_t kIdLength = 32;
constexpr const char* kFileName = "device-id";
constexpr const char* kSettingsKey = "device_id";
constexpr const char* kDamagedSettingsKey = "device_id.damaged";

struct Kept {
    std::string id;
    /// The settings hold a copy that has not reached the disk.
    bool settingsCopyUnsaved = false;
    /// The id was made anew over damaged copies, and the player has not been told yet.
    bool replacedDamaged = false;
};

RunLocal<Kept> kept;

enum class State { Missing, Sound, Damaged };

struct Copy {
    State state = State::Missing;
    std::string id;
    /// A sound copy from before the check was stored with it.
    bool unchecked = false;
};

std::string CheckOf(std::string_view id) {
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(id.data()), static_cast<uInt>(id.size()));
    return fmt::format("{:08x}", crc);
}

/// "ID CHECK": 32 hex digits and their CRC-32 in 8 more.
std::string Stamped(const std::string& id) {
    return id + ' ' + CheckOf(id);
}

bool IsId(std::string_view text) {
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return text.size() == kIdLength && std::ranges::all_of(text, hex);
}

Copy Parse(std::string_view text, bool uncheckedToo) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    const std::string_view id = text.substr(0, kIdLength);
    if (!IsId(id)) return {State::Damaged};
    if (text.size() == kIdLength && uncheckedToo) return {State::Sound, std::string(id), true};
    const bool checked =
        text.size() == kIdLength + 1 + 8 && text[kIdLength] == ' ' && text.substr(kIdLength + 1) == CheckOf(id);
    return checked ? Copy{State::Sound, std::string(id)} : Copy{State::Damaged};
}

std::filesystem::path FileCopy() {
    return Options().dataDir / kFileName;
}

Copy ReadFileCopy() {
    const SavedFile::Reading reading = SavedFile::Read(FileCopy());
    switch (reading.found) {
        case SavedFile::Found::Missing: return {};
        case SavedFile::Found::Unreadable: return {State::Damaged};
        case SavedFile::Found::Read: return Parse(reading.bytes, true);
    }
    return {State::Damaged};
}

Copy ReadSettingsCopy() {
    return Settings::HasKey(kSettingsKey) ? Parse(Settings::GetString(kSettingsKey), false) : Copy{};
}

std::string MakeId() {
    std::string id;
    for (std::random_device random; id.size() < kIdLength;) id += fmt::format("{:08x}", random());
    return id;
}

/// Whether the file holds the id, with its check, once this returns.
bool RepairFileCopy(const Copy& copy, const std::string& id) {
    if (copy.state == State::Sound) {
        // The check is worth adding, but the id is on the disk either way.
        if (copy.unchecked) SavedFile::Write(FileCopy(), Stamped(id) + '\n');
        return true;
    }
    if (copy.state == State::Damaged) {
        Log::Error("The copy of the device id in {} is damaged", kFileName);
        if (!SavedFile::KeepAside(FileCopy())) return false;
    }
    return SavedFile::Write(FileCopy(), Stamped(id) + '\n');
}

/// Whether the settings on the disk hold the id, with its check, once this returns.
bool RepairSettingsCopy(const Copy& copy, const std::string& id) {
    if (copy.state == State::Sound && !kept->settingsCopyUnsaved) return true;
    if (copy.state == State::Damaged) {
        Log::Error("The copy of the device id in the settings is damaged; it is kept as {}", kDamagedSettingsKey);
        Settings::SetString(kDamagedSettingsKey, Settings::GetString(kSettingsKey));
    }
    if (copy.state != State::Sound) Settings::SetString(kSettingsKey, Stamped(id));
    kept->settingsCopyUnsaved = !Settings::Save();
    return !kept->settingsCopyUnsaved;
}

std::string LoadOrMakeDeviceId() {
    const Copy file = ReadFileCopy();
    const Copy settings = ReadSettingsCopy();
    if (file.state == State::Sound && settings.state == State::Sound && file.id != settings.id) {
        // Neither can be told to be the wrong one, so both are kept.
        Log::Error("The two copies of the device id differ; the one in {} is used", kFileName);
        return file.id;
    }
    std::string id = file.state == State::Sound ? file.id : settings.id;
    if (id.empty()) {
        // Settings that cannot be read may have held the only copy.
        if (file.state == State::Damaged || settings.state == State::Damaged || Settings::WasUnreadable()) {
            Log::Error("No copy of the device id can be read; a new one is made");
            kept->replacedDamaged = true;
        }
        id = MakeId();
    }
    const bool inFile = RepairFileCopy(file, id);
    const bool inSettings = RepairSettingsCopy(settings, id);
    if (inFile || inSettings) return id;
    Log::Error("The device id cannot be saved");
    return {};
}

}  // namespace

std::string DeviceId() {
    if (kept->id.empty()) kept->id = LoadOrMakeDeviceId();
    return kept->id;
}

bool TakeDeviceIdReplaced() {
    return std::exchange(kept->replacedDamaged, false);
}

}  // namespace Yoln::Engine::Host
