/*
 * Turns a chat message into its network object and back, and cuts down the texts that arrive.
 * `Read` is the checked way in: it wants the keys "0" and "1" to hold texts, parses the object,
 * then drops a message whose team came out without a code.
 */
#include "meta/chat/UIChatVO.h"

#include <algorithm>

#include "engine/TextBreaks.h"
#include "engine/Utf8.h"
#include "net/login/LoginMgr.h"
#include "net/records/Wire.h"

namespace Yoln {
namespace {

constexpr std::size_t kLongestMessage = 120;
constexpr std::size_t kLongestName = 24;

std::string OneLine(std::string_view text, std::size_t mostCharacters) {
    // Shortened first; the replacement below swaps one character for one space, so the line stays
    // within the bound. Decoding makes it work on whole characters instead of UTF-8 bytes.
    std::u32string line = Utf8::Decode(TextBreaks::Shortened(text, mostCharacters));
    std::ranges::replace_if(line, TextBreaks::IsControlOrSeparator, U' ');
    return Utf8::Encode(line);
}

std::optional<std::string> TextAt(const Sfs::Object& obj, std::string_view key) {
    return Wire::TryRead<std::string>(obj, key);
}

}  // namespace

Sfs::Object UIChatVO::ToSfsObject() const {
    Sfs::Object obj = ChatVo::ToSfsObject();
    obj.Put("sender_id", FromUserId).Put("sender_nickName", UserName).Put("sender_avatar", IconUrl);
    if (teamVO) obj.Put("t", teamVO->ToJson());
    return obj;
}

void UIChatVO::FromSfsObject(const Sfs::Object& obj) {
    ChatVo::FromSfsObject(obj);
    // Without this key, the sender that the base class left in place stays.
    FromUserId = TextAt(obj, "sender_id").value_or(FromUserId);
    Msg = OneLine(Msg, kLongestMessage);
    UserName = OneLine(TextAt(obj, "sender_nickName").value_or(""), kLongestName);
    IconUrl = TextAt(obj, "sender_avatar").value_or("");
    // A plain message has no "t" and leaves `teamVO` as it was, which is null for a new object.
    if (!obj.Contains("t")) return;
    teamVO = std::make_shared<TeamVo>();
    teamVO->ParseFromJson(TextAt(obj, "t").value_or(""));
}

std::shared_ptr<UIChatVO> UIChatVO::Read(const Sfs::Object& obj) {
    if (!TextAt(obj, "0") || !TextAt(obj, "1")) return nullptr;
    auto chat = std::make_shared<UIChatVO>(ParseFromSfsObject<UIChatVO>(obj));
    // An empty code marks a team that could not be parsed; a message without any team passes.
    return chat->teamVO && chat->teamVO->Code.empty() ? nullptr : chat;
}

bool UIChatVO::IsMyMessage() const {
    return FromUserId == LoginMgr::Instance().UserId();
}

bool UIChatVO::IsMyTeamMessage() const {
    if (Channel == ChatChannel::Room) return true;
    const TeamVoPtr& mine = LoginMgr::Instance().Team;
    // Both sides must have a team, so a plain message in the world channel is never a team
    // message.
    return teamVO && mine && teamVO->Code == mine->Code;
}

}  // namespace Yoln
