// The device id is the player's login: losing it loses the account. It is kept twice, in "device-id" and in the
// settings, each copy with a check that tells a damaged copy from a sound one, so that either repairs the other, and
// with the time it was stored, so that of two sound copies that differ the one written last is the login.

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>
#include <utility>

#include "engine/Log.h"
#include "engine/host/Host.h"
#include "engine/host/SavedFile.h"
#include "engine/host/Settings.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace Yoln::Engine::Host {
namespace {

constexpr std::size_t kIdLength = 32;
constexpr const char* kFileName = "device-id";
constexpr const char* kSettingsKey = "device_id";
constexpr const char* kDamagedSettingsKey = "device_id.damaged";
/// Where a sound copy goes that lost to the other one, as it may be the login of another account.
constexpr const char* kOtherSettingsKey = "device_id.other";
constexpr const char* kOtherLabel = "other";
/// How many copies are kept under one of those keys, side by side as files kept aside are.
constexpr int kMostKeptInSettings = 100;

struct Kept {
    std::string id;
    /// The settings hold a copy that has not reached the disk.
    bool settingsCopyUnsaved = false;
    /// The id was made anew where one may have been lost, and is stored only once the player takes the new account.
    bool unstored = false;
};

RunLocal<Kept> kept;

enum class State { Missing, Sound, Damaged };

struct Copy {
    State state = State::Missing;
    std::string id;
    /// A sound copy from before the check was stored with it.
    bool unchecked = false;
    /// Unix milliseconds; 0 in a copy from before the time was stored with it.
    std::int64_t storedAt = 0;
};

/// A checked copy beats an unchecked one, which beats none.
int Trust(const Copy& copy) {
    if (copy.state != State::Sound) return 0;
    return copy.unchecked ? 1 : 2;
}

std::string CheckOf(std::string_view text) {
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    return fmt::format("{:08x}", crc);
}

/// "ID TIME CHECK": 32 hex digits, the decimal time it was stored, and the CRC-32 of both in 8 hex digits. Copies from
/// before the time was kept are "ID CHECK", and the oldest files hold the id alone.
std::string Stamped(const std::string& id, std::int64_t storedAt) {
    const std::string body = fmt::format("{} {}", id, storedAt);
    return body + ' ' + CheckOf(body);
}

bool IsId(std::string_view text) {
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return text.size() == kIdLength && std::ranges::all_of(text, hex);
}

std::optional<std::int64_t> TimeIn(std::string_view digits) {
    std::int64_t time = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    if (failure != std::errc() || end != digits.data() + digits.size() || digits.empty() || time < 0) return {};
    return time;
}

Copy Parse(std::string_view text, bool uncheckedToo) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    const std::string_view id = text.substr(0, kIdLength);
    if (!IsId(id)) return {State::Damaged};
    if (text.size() == kIdLength)
        return uncheckedToo ? Copy{State::Sound, std::string(id), true} : Copy{State::Damaged};
    const auto checkAt = text.rfind(' ');
    const std::string_view body = text.substr(0, checkAt);
    if (checkAt == std::string_view::npos || checkAt < kIdLength || text.substr(checkAt + 1) != CheckOf(body))
        return {State::Damaged};
    if (body.size() == kIdLength) return {State::Sound, std::string(id)};
    const auto storedAt = body[kIdLength] == ' ' ? TimeIn(body.substr(kIdLength + 1)) : std::nullopt;
    if (!storedAt) return {State::Damaged};
    return {State::Sound, std::string(id), false, *storedAt};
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

/// Whether a login may have been lost: a copy that cannot be read, or one kept aside by an earlier launch whose new
/// id was never taken.
bool MayHaveLostOne(const Copy& file, const Copy& settings) {
    return file.state == State::Damaged || settings.state == State::Damaged || Settings::WasUnreadable() ||
           Settings::HasKey(kDamagedSettingsKey) || SavedFile::WasKeptAside(FileCopy()) ||
           SavedFile::WasKeptAside(Settings::File());
}

/// Whether the file holds the id, with its check, once this returns.
bool RepairFileCopy(const Copy& copy, const std::string& id, std::int64_t storedAt) {
    if (copy.state == State::Sound && copy.id == id) {
        // The check is worth adding, but the id is on the disk either way.
        if (copy.unchecked) SavedFile::Write(FileCopy(), Stamped(id, storedAt) + '\n');
        return true;
    }
    if (copy.state == State::Damaged) {
        Log::Error("The copy of the device id in {} is damaged", kFileName);
        if (!SavedFile::KeepAside(FileCopy())) return false;
    }
    if (copy.state == State::Sound) {
        Log::Error("The copy of the device id in {} differs from the one written last", kFileName);
        if (!SavedFile::KeepAside(FileCopy(), kOtherLabel)) return false;
    }
    return SavedFile::Write(FileCopy(), Stamped(id, storedAt) + '\n');
}

/// Keeps what the settings' copy holds beside what was kept before, as an earlier copy may be the login of another
/// account. Whether it is kept.
bool KeepSettingsCopyAside(State state) {
    const bool damaged = state == State::Damaged;
    const std::string_view key = damaged ? kDamagedSettingsKey : kOtherSettingsKey;
    const std::string held = Settings::GetString(kSettingsKey);
    for (int copy = 1; copy <= kMostKeptInSettings; ++copy) {
        const std::string name = copy == 1 ? std::string(key) : fmt::format("{}.{}", key, copy);
        if (Settings::HasKey(name) && Settings::GetString(name) != held) continue;
        Settings::SetString(name, held);
        Log::Error("The copy of the device id in the settings {}; it is kept as {}",
                   damaged ? "is damaged" : "differs from the one written last", name);
        return true;
    }
    Log::Error("The copy of the device id in the settings cannot be kept aside: it is left as it is");
    return false;
}

/// Whether the settings on the disk hold the id, with its check, once this returns.
bool RepairSettingsCopy(const Copy& copy, const std::string& id, std::int64_t storedAt) {
    const bool same = copy.state == State::Sound && copy.id == id;
    if (same && !kept->settingsCopyUnsaved) return true;
    if (!same) {
        if (copy.state != State::Missing && !KeepSettingsCopyAside(copy.state)) return false;
        Settings::SetString(kSettingsKey, Stamped(id, storedAt));
    }
    kept->settingsCopyUnsaved = !Settings::Save();
    return !kept->settingsCopyUnsaved;
}

/// Whether at least one copy holds the id once this returns.
bool Store(const Copy& file, const Copy& settings, const std::string& id, std::int64_t storedAt) {
    const bool inFile = RepairFileCopy(file, id, storedAt);
    const bool inSettings = RepairSettingsCopy(settings, id, storedAt);
    if (inFile || inSettings) return true;
    Log::Error("The device id cannot be saved");
    return false;
}

std::string LoadOrMakeDeviceId() {
    const Copy file = ReadFileCopy();
    const Copy settings = ReadSettingsCopy();
    // Of two as trusted, the one stored later; the file where neither time is known.
    const bool fileWins =
        Trust(file) != Trust(settings) ? Trust(file) > Trust(settings) : file.storedAt >= settings.storedAt;
    const Copy& login = fileWins ? file : settings;
    if (login.state == State::Sound) return Store(file, settings, login.id, login.storedAt) ? login.id : "";
    if (MayHaveLostOne(file, settings)) {
        // Stored only once the player takes the new account: until then the lost one may yet be repaired.
        Log::Error("No copy of the device id can be read; a new one is made");
        kept->unstored = true;
        return MakeId();
    }
    std::string id = MakeId();
    return Store(file, settings, id, Time::UnixMilliseconds()) ? id : "";
}

}  // namespace

std::string DeviceId() {
    if (kept->id.empty()) kept->id = LoadOrMakeDeviceId();
    return kept->id;
}

bool DeviceIdUnstored() {
    return kept->unstored && !kept->id.empty();
}

bool StoreDeviceId() {
    if (!DeviceIdUnstored()) return !kept->id.empty();
    // Read again, so that what is kept aside is what is on the disk now.
    if (!Store(ReadFileCopy(), ReadSettingsCopy(), kept->id, Time::UnixMilliseconds())) return false;
    kept->unstored = false;
    return true;
}

}  // namespace Yoln::Engine::Host
