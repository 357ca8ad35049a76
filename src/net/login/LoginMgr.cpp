/*
 * Logs the player in and keeps the resulting identity. `Login` settles on an open id and asks
 * `APIMgr`, and `OnLoggedIn` then spreads the user record to this class, `DataMgr` and a new team.
 * `GetUserInfo` runs apart from that and may replace the name and picture with the host's.
 */
#include "net/login/LoginMgr.h"

#include "core/media/SpriteLoader.h"
#include "engine/Utf8.h"
#include "engine/host/Host.h"
#include "net/Notify.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/AndroidInterface.h"

namespace Yoln {

namespace {

constexpr const char* kPlatformWord = "qvl";

}  // namespace

void LoginMgr::Login(std::function<void()> loginFinished, std::function<void()> loginFailed) {
    // Tests and sets the flag in one step. Only `failed` clears it, so after a success later calls
    // still return here.
    if (std::exchange(_loggingIn, true)) return;
    Plat = kPlatformWord;
    // An id from `SetLoginData` takes precedence over the device id, so it must be set before this
    // call.
    if (OpenId.empty()) OpenId = Host::DeviceId();

    const auto failed = Bind([this, loginFailed] {
        _loggingIn = false;
        Notify(loginFailed);
    });
    if (OpenId.empty()) return failed();
    APIMgr::Instance().Login(Bind([this, loginFinished](const UserInfoVOPtr& user) {
                                 OnLoggedIn(user);
                                 Notify(loginFinished);
                             }),
                             failed);
}

// `user` must not be null. The record is shared, not copied, so later changes through `InfoVo`
// show in `DataMgr` too.
void LoginMgr::OnLoggedIn(const UserInfoVOPtr& user) {
    InfoVo = user;
    NickName = user->nick;
    AvatarUrl = user->avatar;
    DataMgr::Instance().SetUserInfo(user);
    Team = std::make_shared<TeamVo>();
    Team->UserId = user->user_id;
    Team->Role = TeamVo::ROLE_EB;
    Team->Members = {user->user_id};
}

void LoginMgr::GetUserInfo(UserInfoCallback finished) {
    AndroidInterface::Instance().GetUserInfo(Bind([this, finished](const std::string& nick, const std::string& avatar) {
        // With a usable nick and an unknown picture name, the nick is adopted and `AvatarUrl`
        // stays; `finished` still hears the host's own answer.
        if (IsUsableProfile(nick, avatar)) AdoptProfile(nick, IsKnownAvatar(avatar) ? avatar : AvatarUrl);
        Notify(finished, nick, avatar);
    }));
}

bool LoginMgr::IsUsableProfile(const std::string& nick, const std::string& avatar) {
    return !nick.empty() && !avatar.empty() && Utf8::IsValid(nick) && Utf8::IsValid(avatar);
}

bool LoginMgr::IsKnownAvatar(const std::string& avatar) {
    return avatar.starts_with("http") || SpriteLoader::Instance().TextureInAtlas("HeroIcon", avatar);
}

void LoginMgr::AdoptProfile(const std::string& nick, const std::string& avatar) {
    NickName = nick;
    AvatarUrl = avatar;
    // Before the login only the two fields above change, and `OnLoggedIn` later overwrites them
    // with the account's values.
    if (!InfoVo) return;
    InfoVo->nick = nick;
    InfoVo->avatar = avatar;
}

}  // namespace Yoln
