/*
 * Turns the built-in JSON records into configuration objects that are read on first use and then
 * kept until destroyed. LoadRecord does the reading for every record here, guided by the field
 * names that the Describe methods register.
 */
#include "core/settings/GameConfig.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "core/util/Strings.h"

namespace Yoln {
namespace {

RunLocal<std::optional<GameConfig>> gameConfig;
RunLocal<std::optional<BundleConfig>> bundleConfig;

// Starts from a default record and fills it in place. Malformed JSON throws in the parse, before
// ReadField has touched the record, so the caller still gets usable defaults.
template <class T>
T LoadRecord(const std::string& name) {
    T record;
    const auto asset = Assets::LoadBuiltIn(name);
    if (!asset) return record;
    try {
        const auto json = nlohmann::ordered_json::parse(asset->bytes);
        ReadField(FieldValue(json), record);
    } catch (const std::exception& failure) {
        Log::Error("Cannot read the built-in record {}: {}", name, failure.what());
    }
    return record;
}

}  // namespace

void CDNConfig::Describe(Fields<CDNConfig>& fields) {
    fields.Add("Root", &CDNConfig::Root)
        .Add("Font", &CDNConfig::Font)
        .Add("Assets", &CDNConfig::Assets)
        .Add("Bundle", &CDNConfig::Bundle);
}

void GameConfig::Describe(Fields<GameConfig>& fields) {
    fields.Add("Service", &GameConfig::Service)
        .Add("Version", &GameConfig::Version)
        .Add("BuildCode", &GameConfig::BuildCode)
        .Add("ApiVersion", &GameConfig::ApiVersion)
        .Add("MpAppId", &GameConfig::MpAppId)
        .Add("DST", &GameConfig::DST)
        .Add("IsRelease", &GameConfig::IsRelease)
        .Add("BuildTime", &GameConfig::BuildTime)
        .Add("WebHost", &GameConfig::WebHost)
        .Add("InputTeamCode", &GameConfig::InputTeamCode)
        .Add("InviterUserId", &GameConfig::InviterUserId)
        .Add("InviterCode", &GameConfig::InviterCode)
        .Add("RoomSize", &GameConfig::RoomSize)
        .Add("AesKey", &GameConfig::AesKey)
        .Add("RgbIV", &GameConfig::RgbIV);
}

GameConfig& GameConfig::Instance() {
    auto& kept = *gameConfig;
    if (!kept) {
        // The record "V" must come first: its assignment replaces the whole object, cdn included,
        // and would wipe out remote roots that had been read before it. Describe does not list
        // cdn, which is why it needs a record of its own.
        kept = LoadRecord<GameConfig>("V");
        kept->cdn = LoadRecord<CDNConfig>("CDNAssets");
    }
    return *kept;
}

// Ends the object behind references that Instance() gave out, so none may be kept across this
// call. The next Instance() reads both records again.
void GameConfig::DestroyInstance() {
    gameConfig->reset();
}

// "120" gives 120, while an empty code gives 0.
int GameConfig::BuildNumber() const {
    return ParseInt(BuildCode).value_or(0);
}

void BundleConfig::Describe(Fields<BundleConfig>& fields) {
    fields.Add("RemoteUri", &BundleConfig::RemoteUri).Add("RemoteMode", &BundleConfig::_storedRemoteMode);
}

BundleConfig& BundleConfig::Instance() {
    auto& kept = *bundleConfig;
    if (!kept) kept = LoadRecord<BundleConfig>("bundle");
    return *kept;
}

void BundleConfig::DestroyInstance() {
    bundleConfig->reset();
}

}  // namespace Yoln
