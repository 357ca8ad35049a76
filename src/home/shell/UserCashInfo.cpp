/*
 * Fills a bar with the player's avatar, name and money, and opens the settings and the help from
 * two buttons. Two account events lead to the same full refresh, which reads the login and account
 * singletons anew, so nothing is cached here.
 */
#include "home/shell/UserCashInfo.h"

#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Text.h"
#include "meta/help/UIFAQContext.h"
#include "meta/settings/UISettingContext.h"
#include "net/account/DataMgr.h"
#include "net/login/LoginMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/UVImage.h"

namespace Yoln {

namespace {

constexpr float kDownloadedAvatarScale = 0.7f;

}  // namespace

void UserCashInfo::Describe(Fields<UserCashInfo>& fields) {
    fields.Add("icon", &UserCashInfo::icon)
        .Add("name", &UserCashInfo::name)
        .Add("cashValue", &UserCashInfo::cashValue)
        .Add("m_setting", &UserCashInfo::m_setting)
        .Add("m_baike", &UserCashInfo::m_baike);
}

void UserCashInfo::OnCreate() {
    Listen(EventConst::UserInfoChanged, *this, [this] { UpdateAll(); });
    Listen(EventConst::UpdateUserBoxInfo, *this, [this] { UpdateAll(); });
    // The events only report later changes, so the first values are drawn here.
    UpdateAll();
    m_setting->SetOnClick([] { ContextMgr::Instance().Open<UISettingContext>(); });
    m_baike->SetOnClick([] { ContextMgr::Instance().Open<UIFAQContext>(); });
}

void UserCashInfo::OnDestroy() {
    UnlistenAll(*this);
}

void UserCashInfo::UpdateAll() {
    UpdateIcon();
    UpdateName();
    UpdateMoney();
}

void UserCashInfo::UpdateIcon() {
    const auto& login = LoginMgr::Instance();
    // Without a login record the icon stays as it is.
    if (!login.InfoVo) return;
    icon->Owner().SetActive(false);
    // An address that starts with "http" is drawn at 0.7 of full size, any other at 1.
    icon->SetScale(login.AvatarUrl.starts_with("http") ? kDownloadedAvatarScale : 1);
    UIUtils::SetAvatar(icon, login.AvatarUrl);
}

void UserCashInfo::UpdateName() {
    name->SetLiteral(LoginMgr::Instance().NickName);
}

void UserCashInfo::UpdateMoney() {
    const UserInfoVOPtr& stored = DataMgr::Instance().userInfo();
    // The account record comes first and the login's record stands in while there is none. With
    // neither, the old text stays.
    if (const auto& account = stored ? stored : LoginMgr::Instance().InfoVo) {
        UIUtils::Fmt_RMB_Number(*cashValue, account->money);
    }
}

}  // namespace Yoln
