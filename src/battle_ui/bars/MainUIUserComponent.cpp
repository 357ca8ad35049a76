/*
 * Fills in the local player's avatar and nickname from the login singleton once, when the
 * component starts; nothing here refreshes them if the login data changes afterwards.
 */
#include "battle_ui/bars/MainUIUserComponent.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/login/LoginMgr.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

void MainUIUserComponent::Describe(Fields<MainUIUserComponent>& fields) {
    fields.Add("m_icon", &MainUIUserComponent::m_icon).Add("m_name", &MainUIUserComponent::m_name);
}

void MainUIUserComponent::OnStart() {
    const LoginMgr& login = LoginMgr::Instance();
    m_icon->Owner().SetActive(false);
    UIUtils::SetAvatar(m_icon, login.AvatarUrl);
    m_name->SetLiteral(login.NickName);
}

}  // namespace Yoln
