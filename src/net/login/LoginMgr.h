#pragma once

#include <functional>
#include <string>

#include "core/MonoSingleton.h"
#include "net/account/UserInfoVO.h"
#include "net/records/TeamVo.h"

namespace Yoln {

/// Who is playing. There is one login to a run, and no logout.
class LoginMgr final : public MonoSingleton<LoginMgr> {
public:
    using UserInfoCallback = std::function<void(const std::string& nick, const std::string& avatar)>;

    /// The player's identity on every server; empty before the login.
    std::string UserId() const { return InfoVo ? InfoVo->user_id : ""; }

    /// Keeps the answer of the platform's login.
    void SetLoginData(std::string openId) { OpenId = std::move(openId); }
    /// Logs in to the account server. Ignored while a login runs and after one has succeeded; after `loginFailed` it
    /// can be tried again.
    void Login(std::function<void()> loginFinished, std::function<void()> loginFailed = {});
    /// Asks the host for the player's name and picture, and adopts them when they are usable; a picture that is not
    /// known keeps the one before. `finished` hears the answer either way.
    void GetUserInfo(UserInfoCallback finished);
    /// Both are given, and in UTF-8: the host's profile may hold anything, and the account server stores only text.
    static bool IsUsableProfile(const std::string& nick, const std::string& avatar);
    /// A web address, or a portrait that the atlas "HeroIcon" holds: any other name would show a blank picture.
    static bool IsKnownAvatar(const std::string& avatar);
    /// Shows this name and picture everywhere: in `NickName`, `AvatarUrl` and the user record.
    void AdoptProfile(const std::string& nick, const std::string& avatar);

    // Services that this platform lacks: they do nothing and never call back.
    void AuthWechat(const std::function<void()>& /*authFinished*/) {}
    void GetFuzzyLocation(const std::function<void(const std::string& location)>& /*finished*/) {}
    void RequestUserFuzzyLocation(const std::function<void(const std::string& location)>& /*finished*/) {}
    void AuthorizeScopeUserInfo() {}
    void RequestUserInfo() {}

    std::string Plat;
    std::string OpenId;
    std::string Inviter;
    std::string NickName;
    std::string AvatarUrl;  ///< a web address, or a sprite of the atlas "HeroIcon"
    TeamVoPtr Team;         ///< null before the login
    UserInfoVOPtr InfoVo;   ///< null before the login; then the same record as `DataMgr::userInfo`

private:
    void OnLoggedIn(const UserInfoVOPtr& user);

    bool _loggingIn = false;
};

}  // namespace Yoln
