#pragma once

#include "core/Prelude.h"

namespace Yoln {

struct UserDetailReply;

/// The entry of the home scene. Every entry starts from an empty event bus and a fresh home UI; a player who has not
/// begun the tutorial is taken to the lobby for it instead.
class HomeSceneComponent final : public Component {
    void OnCreate() override;
    void OnStart() override;
    /// Loads a template and keeps a copy of it in `kept`; one that cannot be loaded is named to the player.
    void Spawn(std::string_view archive, std::string name, Ref<Node>& kept);

    // A newcomer's way to the tutorial, in order.
    void LogInToLobby();
    void SendUserDetail();
    void JoinLobbyRoom(const UserDetailReply& reply);
    void JoinLobbyRoomFinished(bool success, const std::string& msg);

    static inline Ref<Node> _homeUI;
    static inline Ref<Node> _topTip;
};

}  // namespace Yoln
