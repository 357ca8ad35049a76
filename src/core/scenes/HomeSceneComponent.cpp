/*
 * Builds the home scene from templates, or leads a newcomer through account, lobby login, profile
 * update and room to the tutorial. The newcomer's steps are a chain of callbacks, each started by
 * the answer to the one before, and a step that lacks its data logs an error and ends the chain.
 */
#include "core/scenes/HomeSceneComponent.h"

#include "core/events/EventMgr.h"
#include "core/resources/ResourceMgr.h"
#include "core/scenes/MissingContent.h"
#include "engine/scene/Template.h"
#include "guide/GuideMgr.h"
#include "net/NetworkConfig.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "net/socket/SfsMgr.h"
#include "net/socket/SocketMgr.h"
#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {

void HomeSceneComponent::OnCreate() {
    // `_homeUI` is static, so it can still hold the copy from an earlier entry. Both clean-ups
    // belong here, before `OnStart` asks for new UI whose subscriptions could otherwise be wiped.
    Destroy(_homeUI);
    EventMgr::Instance().Clean();
}

void HomeSceneComponent::OnStart() {
    if (GuideMgr::Instance().IsNewUser()) {
        // A newcomer has no page that could wait for the account: the dialog leads home, which asks for it again.
        DataMgr::Instance().GetUserDetail(Bind([this] { LogInToLobby(); }), [] { SfsMgr::ShowConnectionLost(); });
    } else {
        Spawn("Prefabs/UI/HomeUI", "HomeUI", _homeUI);
    }
    Spawn("Prefabs/UI/Helper/ToptipManager", "ToptipManager", _topTip);
}

void HomeSceneComponent::Spawn(std::string_view archive, std::string name, Ref<Node>& kept) {
    // The answer may come in a later frame, so the path is copied out of its view. `kept` can be
    // held by reference because the callers pass static members.
    ResourceMgr::Instance().Load<Template>(
        archive, std::move(name), Bind([&kept, archive = std::string(archive)](const TemplatePtr& source) {
            if (source) {
                kept = Instantiate(*source);
                return;
            }
            Log::Error("The home scene cannot load {}", archive);
            ContextMgr::Instance().Open<UIConfirmExitContext>(MissingContentText(archive), "", nullptr);
        }));
}

void HomeSceneComponent::LogInToLobby() {
    APIMgr::Instance().Dc("startJoinLobby");
    const NetworkConfig* network = NetworkConfig::Instance();
    const auto lobby = network ? network->QueryLobbyById(NetworkConfig::kMainLobby) : std::nullopt;
    if (!lobby) return Log::Error("The network configuration has no lobby {}", NetworkConfig::kMainLobby);
    SocketMgr::Instance().Login(lobby, Bind([this] { SendUserDetail(); }));
}

void HomeSceneComponent::SendUserDetail() {
    const HomeBattleVOPtr standing = DataMgr::Instance().battleInfo;
    if (!standing) return Log::Error("The account has no battle standing");
    const LoginMgr& login = LoginMgr::Instance();
    APIMgr::Instance().UpdateUserDetail(login.NickName, login.AvatarUrl, standing->scene, standing->team_code, true,
                                        Bind([this](const UserDetailReply& reply) { JoinLobbyRoom(reply); }));
}

void HomeSceneComponent::JoinLobbyRoom(const UserDetailReply& reply) {
    const LoginMgr& login = LoginMgr::Instance();
    // If the reply says so, the team takes its new code and role before the request for the room
    // goes out; otherwise it keeps those it had.
    if (reply.refreshCode) {
        login.Team->Code = reply.code;
        login.Team->Role = reply.role;
    }
    Log::Error("Your userId: {} code: {}", login.UserId(), login.Team->Code);
    APIMgr::Instance().JoinRoom("Lobby", Bind(std::bind_front(&HomeSceneComponent::JoinLobbyRoomFinished, this)));
}

void HomeSceneComponent::JoinLobbyRoomFinished(bool success, const std::string& msg) {
    Log::Info("JoinLobbyRoomFinished : success={0} ;  msg={1}", success, msg);
    // After a failed join the tutorial does not start, and the log line above is the one trace of
    // it.
    if (success) GuideMgr::Instance().Teaching(nullptr);
}

}  // namespace Yoln
