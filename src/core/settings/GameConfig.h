#pragma once

#include <string>

namespace Yoln {

namespace Engine {
template <class T>
class Fields;
}

/// The roots of the remote locations: the built-in record "CDNAssets".
struct CDNConfig {
    static void Describe(Engine::Fields<CDNConfig>& fields);

    std::string Root;
    std::string Font;
    std::string Assets;
    std::string Bundle;
};

/// What describes this build: the built-in record "V".
struct GameConfig {
    static void Describe(Engine::Fields<GameConfig>& fields);
    /// Read on first use. A missing or malformed record is logged and leaves the defaults.
    static GameConfig& Instance();
    static void DestroyInstance();

    /// Where the remote files are; ends in its separator.
    const std::string& AssetsRoot() const { return cdn.Root; }
    const std::string& AssetsCDN() const { return cdn.Assets; }
    const std::string& BundleCDN() const { return cdn.Bundle; }
    std::string Font() const { return cdn.Root + "font.ttf"; }
    bool IsDevService() const { return Service == "Develop" || Service == "Local"; }
    std::string VersionShow() const { return Version + "." + BuildCode; }
    /// `BuildCode` as a number; 0 when it is none.
    int BuildNumber() const;

    std::string Service;  ///< "Local" or "Develop"; anything else is production
    std::string Version;
    std::string BuildCode;
    std::string ApiVersion;
    std::string MpAppId;
    std::string DST;
    bool IsRelease = false;
    std::string BuildTime;
    std::string WebHost;  ///< the site that holds the agreements, without a closing separator

    // A developer's invitation: the team to join at start.
    bool InputTeamCode = false;
    std::string InviterUserId;
    std::string InviterCode;
    std::string RoomSize = "4";

    // The defaults that the crypto helpers offer to their callers.
    std::string AesKey;
    std::string RgbIV;

    CDNConfig cdn;
};

/// How assets are loaded: the built-in record "bundle".
struct BundleConfig {
    static void Describe(Engine::Fields<BundleConfig>& fields);
    static BundleConfig& Instance();
    static void DestroyInstance();

    /// Every build loads through the archives, whatever the record says.
    bool RemoteMode() const { return true; }

    std::string RemoteUri;

private:
    bool _storedRemoteMode = true;
};

}  // namespace Yoln
