/*
 * Takes the player into a battle room and keeps the match in step with it. JoinRoom logs in to the
 * room's server, OnLoggedIn sends the player's details and then joins, OnRoomJoined reads the room
 * and asks for a user, and OnUserCreated fills in the players and announces BattleRoomJoined. Each
 * request waits for the reply to the one before. FollowRoom sets up the state and the listeners
 * for the server's pushes, which the remaining handlers turn into heroes, events and messages.
 */
#include "battle/BattleSimulator.h"
#include "battle/GameConf.h"
#include "battle/actors/HeroComponent.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/MainLineExt.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "net/records/Wire.h"
#include "net/socket/SfsEvents.h"
#include "net/socket/SfsMgr.h"
#include "net/socket/SocketMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln {
namespace {

void ReportFailedJoin(std::string_view reason) {
    Log::Error("Could not join the battle room: {}", reason);
    ToptipManager::AddAlert("房间已经不存在，提交 bug 反馈。");
}

/// A room that has not taken the player in is no use to them. From home they rejoin the match if the server holds a
/// place for them in it, or find another.
void LeaveUnadmitted() {
    Log::Error("The battle room did not admit the player");
    SocketMgr::Instance().Logout();
    SfsMgr::ShowConnectionLost();
}

// The colours come without a number sign, which the format string in OnDiscardCardByExtra3
// supplies.
std::string_view QualityColour(int quality) {
    if (quality == Card::QUALITY_GOLD) return "FFC94A";
    return quality == Card::QUALITY_PURPLE ? "9274FF" : "3DA4FF";
}

}  // namespace

void BattleSimulator::JoinRoom(const std::string& serverConf, const std::string& roomName) {
    _currentServerConf = ServerConf::Parse(serverConf);
    // Returns before the disconnect, so a malformed server leaves the present connection and room
    // name as they were.
    if (!_currentServerConf) return ReportFailedJoin("its server is malformed");
    _currentRoomName = roomName;
    // Needed before ListenToRoom, which ties its listeners to this node. A node from an earlier
    // join is used again.
    if (!_characters) _characters = Node::Create("Characters", Owner());

    SfsMgr::Instance().Disconnect();
    SocketMgr::Instance().Login(_currentServerConf, InMatch([this] { OnLoggedIn(); }));
}

// The room is joined only after the details have been answered. The room's name is read from the
// member at that moment, not when the login ends.
void BattleSimulator::OnLoggedIn() {
    const LoginMgr& login = LoginMgr::Instance();
    APIMgr::Instance().UpdateUserDetailToBattle(login.NickName, login.AvatarUrl, InMatch([this] {
                                                    APIMgr::Instance().JoinRoom(
                                                        _currentRoomName,
                                                        InMatch(std::bind_front(&BattleSimulator::OnRoomJoined, this)));
                                                }));
}

void BattleSimulator::OnRoomJoined(bool joined, const std::string& message) {
    const Sfs::RoomPtr room = SfsMgr::Instance().LastJoinedRoom();
    // A reported success without a room is a failure too, since the room's variables are needed
    // next.
    if (!joined || !room) {
        ReportFailedJoin(message);
        // Matched and out of the lobby, the home page has no way on of its own.
        return LeaveUnadmitted();
    }

    // Comes before CreateUser so that the state is read and the listeners stand while its reply is
    // under way; players pushed in that time are not lost.
    FollowRoom(room->variables);
    const LoginMgr& login = LoginMgr::Instance();
    APIMgr::Instance().CreateUser(login.NickName, login.AvatarUrl,
                                  InMatch(std::bind_front(&BattleSimulator::OnUserCreated, this)));
}

// ReadRoom has to run first: it may parse a new conf, which holds the frame rate, and it sets the
// status that is dispatched here and tested by ListenToRoom.
void BattleSimulator::FollowRoom(const Sfs::Object& variables) {
    _storeRefreshedTurn = -1;
    ReadRoom(variables);
    Time::SetTargetFrameRate(GameConf::Current().FRAMES_PER_SECOND_BATTLE);
    Dispatch(EventConst::UpdateStatus, _status);
    StartCountDown();
    ListenToRoom();
}

// Mostly keeps the old value where a variable is missing or unreadable. The exception is the extra
// mode's proposals, which become an empty list. ParseExtra works on what ReadExtra has just
// stored, so the two stay in this order.
void BattleSimulator::ReadRoom(const Sfs::Object& variables) {
    if (const auto roomType = Wire::TryRead<int>(variables, "roomType"))
        GuideMgr::Instance().SyncFromRoomType(*roomType);
    if (const auto conf = Wire::TryRead<Sfs::Object>(variables, "conf")) GameConf::ParseConf(*conf);
    ReadMilliseconds(variables, "createAt", CreateAt);
    ReadTurn(variables);
    ReadMilliseconds(variables, "nextStepTime", _nextStepTime);
    ReadStatus(variables);
    ReadExtra(variables);
    ParseExtra();
    ReadRoomSize(variables);
}

void BattleSimulator::ReadMilliseconds(const Sfs::Object& variables, std::string_view name, std::int64_t& time) {
    // Beyond this a double no longer counts single milliseconds, and soon no longer fits.
    constexpr double kLargestTime = 9e15;
    const auto value = Wire::TryRead<double>(variables, name);
    // Anything too large leaves the time unchanged, and so does NaN, for which the comparison is
    // false. Converting a double that does not fit the integer would be undefined behaviour.
    if (value && std::abs(*value) < kLargestTime) time = static_cast<std::int64_t>(*value);
}

void BattleSimulator::ReadTurn(const Sfs::Object& variables) {
    _turn = Wire::TryRead<int>(variables, "turn").value_or(_turn);
    // Makes sure the turn has an entry without replacing one that is already there, as when the
    // same turn is read again.
    Histories.try_emplace(_turn);
}

// An unknown status is logged and the old one kept; the result tells the caller whether the name
// was recognised.
bool BattleSimulator::ReadStatus(const Sfs::Object& variables) {
    const std::string name = Wire::TryRead<std::string>(variables, "status").value_or("");
    const auto status = R::BattleStatusNamed(name);
    if (!status) Log::Error("The room has the unknown status \"{}\"", name);
    _status = status.value_or(_status);
    return status.has_value();
}

// RoomSize is what CheckOrder counts places down from. A room of kind FourBuild without a row of
// its own takes its size from SixBuild, and any other unknown kind keeps the old size.
void BattleSimulator::ReadRoomSize(const Sfs::Object& variables) {
    const std::string unlock = Wire::TryRead<std::string>(variables, "unlock").value_or("");
    const auto* row = ConfigMgr::Instance().Get<MainLineExt>(unlock);
    if (!row && unlock == "FourBuild") row = ConfigMgr::Instance().Get<MainLineExt>("SixBuild");
    if (!row) return Log::Error("The room is of the unknown kind \"{}\"", unlock);
    RoomSize = row->Size;
}

void BattleSimulator::ListenToRoom() {
    const auto on = [this](auto event, auto handler) { Listen(event, _characters, std::bind_front(handler, this)); };
    on(EventConst::RoomVariablesUpdate, &BattleSimulator::OnRoomVariablesUpdate);
    on(SfsEvents::MatchingUsersSync, &BattleSimulator::OnMatchingUsersSync);
    on(SfsEvents::ReadyBeforeBattle, &BattleSimulator::OnReadyBeforeBattle);
    on(SfsEvents::UserReady, &BattleSimulator::OnUserReady);
    on(SfsEvents::YolnFinished, &BattleSimulator::OnYolnFinished);
    on(SfsEvents::SelectHeroFinished, &BattleSimulator::OnSelectHeroFinished);
    on(SfsEvents::SomebodyAdmitDefeat, &BattleSimulator::OnSomebodyAdmitDefeat);
    on(SfsEvents::AllUsersSync, &BattleSimulator::OnAllUsersSync);
    on(SfsEvents::SomebodyBoughtAGoldCard, &BattleSimulator::OnSomebodyBoughtAGoldCard);
    on(SfsEvents::DiscardCardByExtra3, &BattleSimulator::OnDiscardCardByExtra3);
    // Depends on the status that ReadRoom has set: a room still matching gets no handler for
    // rejoining.
    if (_status != R::BattleStatus::Matching) on(EventConst::RejoinBattleRoom, &BattleSimulator::OnRejoinBattleRoom);
}

void BattleSimulator::OnUserCreated(const CreateUserReply& reply) {
    if (!reply.success) return LeaveUnadmitted();
    _genresValid.insert(_genresValid.end(), reply.genresValid.begin(), reply.genresValid.end());
    _genresInvalid.insert(_genresInvalid.end(), reply.genresInvalid.begin(), reply.genresInvalid.end());

    for (const UserVoPtr& player : reply.users) {
        // A player may already be known from a push that came before this reply; that entry is
        // kept and the one in the reply passed over.
        if (QueryUser(player->UserId)) continue;
        _userVos.push_back(player);
        if (player->heroVo) {
            if (const HeroRef standing = QueryHero(player->heroVo->Id)) {
                standing->NormalStatus();
            } else if (player->Dead()) {
                // A dead player with no hero on the field stays in the list but gets neither a
                // hero nor a UserSynced event.
                continue;
            }
            CreateHero(player);
        }
        Dispatch(EventConst::UserSynced, player);
    }
    if (const UserVoPtr me = MyUser()) SetCurrentViewBattleIndex(me->HomeIndex);
    // Sent last, when the players and their heroes are in place, because the tutorial goes on from
    // this event.
    Dispatch(EventConst::BattleRoomJoined);
}

// The player's own entry is left to OnUserCreated. The event is sent even if nobody was added.
void BattleSimulator::OnMatchingUsersSync(const UserVoPtr& fresh) {
    if (fresh->UserId != LoginMgr::Instance().UserId() && !QueryUser(fresh->UserId)) {
        CreateHero(_userVos.emplace_back(fresh));
    }
    Dispatch(EventConst::MatchingUsersSync);
}

void BattleSimulator::OnSelectHeroFinished(const UserVoPtr& fresh) {
    CreateHero(MergeOrAppend(fresh));
}

// A push about a player who is not in the list is ignored here, whereas OnSelectHeroFinished and
// OnAllUsersSync use MergeOrAppend.
void BattleSimulator::OnUserReady(const UserVoPtr& fresh) {
    if (MergeKnown(*fresh)) Dispatch(EventConst::RefreshUserItemInBattle, fresh->UserId);
}

void BattleSimulator::OnAllUsersSync(const UserList& push) {
    for (const UserVoPtr& fresh : push.users) MergeOrAppend(fresh);
}

void BattleSimulator::OnSomebodyBoughtAGoldCard(const GoldCardBought& push) {
    const UserVoPtr buyer = QueryUser(push.userId);
    const Card* card = ConfigMgr::Instance().Get<Card>(push.cardConfId);
    if (!buyer || !card) return Log::Error("Unknown buyer or card: {}, {}", push.userId, push.cardConfId);
    ToptipManager::AddMessageGoldCard(buyer.get(), card);
}

void BattleSimulator::OnDiscardCardByExtra3(const CardDiscarded& push) {
    const std::string myId = LoginMgr::Instance().UserId();
    // The message concerns the two players of the duel, so the rest of the room does not see it.
    if (myId != push.winner && myId != push.loser) return;
    const UserVoPtr loser = QueryUser(push.loser);
    const Card* card = ConfigMgr::Instance().Get<Card>(push.confId);
    if (!loser || !card) return Log::Error("Unknown loser or card: {}, {}", push.loser, push.confId);
    // The nickname is escaped because the text carries colour markup, and tags typed into a name
    // would otherwise take effect.
    ToptipManager::AddMessage(fmt::format("{}的<color=#{}>{}</color>被放回卡池。", Text::Escape(loser->NickName),
                                          QualityColour(card->Quality), card->Name()));
}

}  // namespace Yoln
