#pragma once

#include <concepts>
#include <string>

#include "sfs/Value.h"

namespace Yoln {

/// A chat message as it travels. The chat screen derives its own record from it.
struct ChatVo {
    std::string FromUserId;
    std::string Msg;

    ChatVo() = default;
    ChatVo(const ChatVo&) = default;
    ChatVo& operator=(const ChatVo&) = default;
    virtual ~ChatVo() = default;

    virtual Sfs::Object ToSfsObject() const;
    /// The object comes from another player: a member that is absent or not a text reads as empty.
    virtual void FromSfsObject(const Sfs::Object& obj);

    template <std::derived_from<ChatVo> T>
    static T ParseFromSfsObject(const Sfs::Object& obj) {
        T chat;
        chat.FromSfsObject(obj);
        return chat;
    }
};

}  // namespace Yoln
