#pragma once

#include <memory>
#include <vector>

#include "core/events/Event.h"
#include "net/records/ChatVo.h"
#include "net/records/TeamVo.h"

namespace Yoln {

enum class ChatChannel { Room, World };

/// A chat message with its sender, or a post that recruits for a team.
struct UIChatVO final : ChatVo {
    Sfs::Object ToSfsObject() const override;
    /// The object comes from another player. Its texts are cut to one line of a bounded length, and the sender is the
    /// one whom the server stamped on it.
    void FromSfsObject(const Sfs::Object& obj) override;
    /// Null for an object that lacks its sender or its text, or whose team cannot be read.
    static std::shared_ptr<UIChatVO> Read(const Sfs::Object& obj);

    bool IsMyMessage() const;
    /// True in the room channel, and for a post of the player's own team.
    bool IsMyTeamMessage() const;

    std::string UserName;
    std::string HeroName;  ///< the tag before the line: the channel in the lobby, the sender's hero in battle
    std::string IconUrl;   ///< a web address, or a sprite of the atlas "HeroIcon"
    ChatChannel Channel = ChatChannel::Room;
    TeamVoPtr teamVO;  ///< only for a recruitment post
};

using UIChatVOPtr = std::shared_ptr<const UIChatVO>;

namespace ChatEvents {

/// Every message that the hub accepts, muted or not.
inline constexpr Event<UIChatVOPtr> ChatMessage{"ChatMessage"};
/// All of them so far, shortly after the chat window is opened.
inline constexpr Event<std::vector<UIChatVOPtr>> ChatList{"ChatList"};

}  // namespace ChatEvents

}  // namespace Yoln
