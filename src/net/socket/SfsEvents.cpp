/*
 * Reads the messages that the servers push into typed payloads and dispatches them as events.
 * `DispatchMessage` prefixes the message's name and offers it to the typed events in turn; the one
 * with that name parses the object through its payload's `ParseFromSfsObject`. A name that no
 * typed event claims goes out with the raw object instead. The parsers decide what counts as
 * malformed, by the keys they require and by any check after the read.
 */
#include "net/socket/SfsEvents.h"

#include "core/events/EventMgr.h"
#include "net/records/Wire.h"

namespace Yoln {

using Wire::Always;
using Wire::Optional;

void GoldCardBought::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<GoldCardBought> kTable{
        Always<&GoldCardBought::userId>("userId"),
        Always<&GoldCardBought::cardConfId>("cardConfId"),
    };
    kTable.Read(*this, obj);
}

void CardDiscarded::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<CardDiscarded> kTable{
        Always<&CardDiscarded::winner>("winner"),
        Always<&CardDiscarded::loser>("loser"),
        Always<&CardDiscarded::confId>("confId"),
    };
    kTable.Read(*this, obj);
}

void DefeatAdmitted::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<DefeatAdmitted> kTable{
        Always<&DefeatAdmitted::lost>("lost"),
        Optional<&DefeatAdmitted::winner>("winner"),
    };
    kTable.Read(*this, obj);
}

void MatchingChanged::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<MatchingChanged> kTable{
        Always<&MatchingChanged::match>("match"),
    };
    kTable.Read(*this, obj);
}

void InvitationAccepted::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<InvitationAccepted> kTable{
        Optional<&InvitationAccepted::status>("status"),
        Optional<&InvitationAccepted::userId>("userId"),
        Optional<&InvitationAccepted::member>("member"),
    };
    kTable.Read(*this, obj);
    // The table cannot express that `member` is needed only when someone joins, so this is checked
    // once `status` is known. With "OUT" an absent member passes; with any other status, or none,
    // it throws, and the message is treated as malformed.
    if (!Left() && member.userId.empty()) throw Sfs::Error("\"member\" is absent");
}

void MemberStatusChanged::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<MemberStatusChanged> kTable{
        Always<&MemberStatusChanged::userId>("userId"),
        Always<&MemberStatusChanged::status>("status"),
    };
    kTable.Read(*this, obj);
}

void MemberKicked::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<MemberKicked> kTable{
        Always<&MemberKicked::userId>("userId"),
        Optional<&MemberKicked::code>("code"),
    };
    kTable.Read(*this, obj);
}

void TeamEnded::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<TeamEnded> kTable{
        Optional<&TeamEnded::code>("code"),
        Optional<&TeamEnded::showTip>("showTip"),
    };
    kTable.Read(*this, obj);
}

namespace SfsEvents {

namespace {

/// False when the message is not this event's.
template <class Payload>
bool DispatchAs(Event<Payload> event, std::string_view name, const Sfs::Object& data) {
    // The name is compared before the object is touched, so a message is never parsed as another
    // event's payload.
    if (name != event.name) return false;
    if (auto payload = Wire::TryRead<Payload>(data)) Dispatch(event, std::move(*payload));
    // True even when the payload could not be read: the name was claimed, and false would let the
    // malformed object go out raw under the same name.
    return true;
}

// A tuple, because the events differ in payload type. `CancelMatch`, `PublicChat` and `WorldChat`
// are left out since their payload is the raw object, which the fallback delivers. A new event
// with a payload of its own must be added here, or its message goes out as a raw object.
constexpr std::tuple kTypedEvents{MatchingUsersSync,
                                  SelectHeroFinished,
                                  UserReady,
                                  AllUsersSync,
                                  ReadyBeforeBattle,
                                  YolnFinished,
                                  SomebodyAdmitDefeat,
                                  SomebodyBoughtAGoldCard,
                                  DiscardCardByExtra3,
                                  Matching,
                                  Matched,
                                  AcceptInvitation,
                                  TeamMemberJoined,
                                  UserStatusChanged,
                                  KickUserFromTeam,
                                  TeamDisbanded,
                                  AnyBodyJoinTheBounty,
                                  AnyBodyLeaveTheBounty};

}  // namespace

void DispatchMessage(std::string_view message, const std::optional<Sfs::Object>& data) {
    const std::string name = fmt::format("Sfs_{0}", message);
    // This applies even to payloads whose fields are all optional, such as `TeamEnded`: without an
    // object there is no event.
    if (!data) return Log::Error("{} carries no object.", name);
    // The fold stops at the first event that claims the name: "UserReady" becomes "Sfs_UserReady"
    // and ends the search at the third entry.
    const bool typed =
        std::apply([&](auto... events) { return (DispatchAs(events, name, *data) || ...); }, kTypedEvents);
    if (!typed) Dispatch(Event<Sfs::Object>{name}, *data);
}

}  // namespace SfsEvents
}  // namespace Yoln
