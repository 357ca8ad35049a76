/*
 * Turns the matching members into a fixed row of kSeats seats and paints them onto the children of
 * the match layout. A fill starts in fillMatchLayout: Seats builds a fresh ordered list,
 * SetTeamButtons counts ready and away members in it, and FillSeat draws one seat from one record.
 * Once matching has finished, the battle simulator's players are merged into that list. The list
 * itself is thrown away after a fill; what lasts is a timed call that repeats the fill while the
 * team is not settled.
 */
#include "battle/BattleSimulator.h"
#include "core/localize/UIText.h"
#include "core/localize/i18n.h"
#include "engine/ui/Image.h"
#include "home/page/InfoPopups.h"
#include "home/page/UIHomeBattleView.h"
#include "home/page/Widgets.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

/// The user id of a seat beyond the room's size. An open seat has none.
constexpr const char* kLocked = "NULL";
constexpr double kSeatRefreshSeconds = 0.5;
constexpr float kDownloadedAvatarScale = 0.6f;
constexpr Color kOwnName = Color::FromRgba(0xFFC94AFF);

bool IsOccupied(const UserVo& seat) {
    return !seat.UserId.empty() && seat.UserId != kLocked;
}

void SetLabel(ButtonObject& button, const std::string& key, const std::string& fallback) {
    button.Owner().FindInChildren<UIText>()->SetText(key, fallback);
}

// Frame and icon are switched off before the early return, so a seat whose occupant has left does
// not keep the old picture.
void ShowAvatar(Node& seat, const UserVo& user) {
    Node& frame = seat.Child("IconBg");
    auto& icon = frame.Get<Image>("Icon");
    frame.SetActive(false);
    icon.Owner().SetActive(false);
    if (!IsOccupied(user)) return;
    // The scale is written in both cases because seat nodes are reused: one that showed a
    // downloaded avatar at 0.6 has to return to 1.
    icon.Owner().SetLocalScale(user.Avatar.starts_with("http") ? kDownloadedAvatarScale : 1);
    UIUtils::SetAvatar(icon, user.Avatar, frame);
}

}  // namespace

// Mirrors are dropped from a local copy of the vector, which leaves the simulator's own list
// whole.
std::vector<UserVoPtr> UIHomeBattleView::RoomPlayers() {
    std::vector<UserVoPtr> players = BattleSimulator::Instance().UserVos();
    std::erase_if(players, [](const UserVoPtr& player) { return player->IsMirror; });
    return players;
}

std::vector<UserVoPtr> UIHomeBattleView::Seats() const {
    std::vector<UserVoPtr> seats = matchingUsers;
    // Searches the list as it is at the moment of the call. An iterator it returned must not be
    // used after a later insert or push_back.
    const auto seatOf = [&](const std::string& userId) { return std::ranges::find(seats, userId, &UserVo::UserId); };
    if (_status >= MatchStatus::MathUserFinish) {
        for (const UserVoPtr& player : RoomPlayers()) {
            // The battle's record takes the place of the team's record for the same user, so
            // nobody sits twice.
            if (const auto seat = seatOf(player->UserId); seat != seats.end()) {
                *seat = player;
            } else {
                seats.insert(!isBountyRoom() && isLeader(player->UserId) ? seats.begin() : seats.end(), player);
            }
        }
    }

    // The larger size wins once the team room is left: a team size of 2 and a battle size of 4
    // give 4 usable seats.
    const int roomSize =
        std::max(GetRoomSize(), _status > MatchStatus::MatchUsers ? BattleSimulator::Instance().RoomSize : 0);
    // With 2 people and a room size of 3, index 2 becomes an open seat and the indices from 3 on
    // are locked.
    for (int index = static_cast<int>(seats.size()); index < kSeats; ++index) {
        seats.push_back(MemberOf({index < roomSize ? "" : kLocked}));
        seats.back()->Order = index;
    }
    // Can only shorten the list, as the loop has already filled it up. fillMatchLayout relies on
    // finding exactly kSeats entries.
    seats.resize(kSeats);

    // In a bounty room the own record moves to bountySeat, counted after it has been taken out.
    // Elsewhere the leader swaps places with the first seat. The IsOccupied test matters when the
    // team has no leader id: the search would then match an open seat.
    if (const auto mine = seatOf(MyId()); isBountyRoom() && mine != seats.end()) {
        const UserVoPtr me = *mine;
        seats.erase(mine);
        seats.insert(seats.begin() + bountySeat, me);
    } else if (const auto leader = seatOf(Team().UserId); leader != seats.end() && IsOccupied(**leader)) {
        std::swap(seats.front(), *leader);
    }
    return seats;
}

void UIHomeBattleView::fillMatchLayout() {
    const std::vector<UserVoPtr> seats = Seats();
    // Once the cancel button is shown or a match is found, a repaint must not bring the team
    // buttons back.
    if (_status == MatchStatus::MatchUsers && !IsShown(buttoncancel) && !_matched) SetTeamButtons(seats);
    const auto fill = [&](int index, Node& seat) { FillSeat(seat, *seats[index], index); };
    GameObjectUtils::FillChildren(*matchLayout, kSeats, fill, 1);
}

void UIHomeBattleView::SetTeamButtons(const std::vector<UserVoPtr>& seats) {
    const auto count = [&](MemberStatus wanted) {
        return std::ranges::count_if(seats, [&](const UserVoPtr& seat) { return HasStatus(*seat, wanted); });
    };
    const auto ready = count(MemberStatus::Ready);
    const bool anybodyAway = count(MemberStatus::Away) > 0;
    const int roomSize = GetRoomSize();

    if (isBountyRoom()) {
        SetShown(false, {buttonmatch, btnReady});
        SetShown(imReady(), {status});
        statusInfo->SetText("等待队列中...");
        statusTip->SetText(fmt::format("{0}/{1}", ready, roomSize));
    } else if (imLeader()) {
        SetLabel(*buttonmatch, "home_battle_btn_match", "匹 配");
        SetShown(true, {buttonmatch});
        SetShown(false, {btnReady});
        const auto setToGo = [](const UserVoPtr& member) {
            return member->UserId == MyId() || HasStatus(*member, MemberStatus::Ready);
        };
        // Asks the real members rather than the padded seats, since open seats could not be ready.
        // The leader's own status is not asked for.
        EnableButtonObject(*buttonmatch, std::ranges::all_of(matchingUsers, setToGo));
    } else {
        SetLabel(*buttonmatch, "home_battle_wait_match", "等待匹配");
        EnableButtonObject(*buttonmatch, false);
        SetShown(imReady(), {buttonmatch});
        SetShown(!imReady(), {btnReady});
    }

    // Cancelling first keeps one refresh pending at most, however often the seats are filled. In a
    // room of 4 the refresh repeats while fewer than 3 are ready or somebody is away. It ends by
    // itself when fillMatchLayout no longer calls this method.
    CancelCalls(kSeatRefresh);
    if (anybodyAway || ready < roomSize - 1)
        CallLater(
            kSeatRefreshSeconds, [this] { fillMatchLayout(); }, kSeatRefresh);
}

// Tells whether a seat shows the loading mark. In a bounty room open seats wait once the player is
// ready; in hero selection it is the others without a hero; in the team room it is members who are
// neither ready nor away.
bool UIHomeBattleView::SeatIsWaiting(const UserVo& user) const {
    if (!_inLobbyRoom || user.UserId == kLocked) return false;
    if (isBountyRoom() && _status <= MatchStatus::MathUserFinish) return user.UserId.empty() && imReady();
    if (_status == MatchStatus::MatchSelectHeros) return user.UserId != MyId() && !user.heroVo;
    const bool undecided = !HasStatus(user, MemberStatus::Away) && !HasStatus(user, MemberStatus::Ready);
    return _status == MatchStatus::MatchUsers && IsOccupied(user) && !isLeader(user.UserId) && undecided &&
           !IsShown(buttoncancel);
}

void UIHomeBattleView::FillSeat(Node& seat, const UserVo& user, int index) {
    const bool open = user.UserId.empty();
    const bool occupied = IsOccupied(user);
    const bool mine = user.UserId == MyId();
    const bool leads = occupied && !isBountyRoom() && isLeader(user.UserId);
    const bool inTeamRoom = _status == MatchStatus::MatchUsers;
    const bool waiting = SeatIsWaiting(user);
    const bool invites = !isBountyRoom() && open && !waiting && !IsShown(status) && inTeamRoom;

    ShowAvatar(seat, user);
    auto& name = seat.Get<Text>("Text");
    name.SetLiteral(occupied ? user.NickName : "");
    name.SetColor(mine ? kOwnName : Color::White());

    // Both outcomes are written for every mark, so a reused seat loses those of its former
    // occupant.
    const std::pair<const char*, bool> marks[] = {
        {"loading", waiting},
        {"selectOk", user.heroVo && _status >= MatchStatus::MatchSelectHeros && _inLobbyRoom},
        {"Add", invites},
        {"Leader", leads},
        {"Match", inTeamRoom && HasStatus(user, MemberStatus::Away)},
        {"lock", user.UserId == kLocked},
        {"remove", imLeader() && !isBountyRoom() && occupied && !mine && inTeamRoom && IsShown(buttonmatch)},
        {"seat", isBountyRoom() && open && !imReady()},
    };
    for (const auto& [mark, shown] : marks) seat.Child(mark).SetActive(shown);

    seat.Get<ButtonObject>().SetOnClick([this, index] { OnMatchUserItemClick(index); });
    seat.Get<ButtonObject>("Add").SetOnClick([] { ContextMgr::Instance().Open<InviteContext>(); });
    // The id is copied because the record may be gone by the time of the click.
    seat.Get<ButtonObject>("remove").SetOnClick([this, userId = user.UserId] { OnMatchUserItemKickClick(userId); });
}

}  // namespace Yoln
