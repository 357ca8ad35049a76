/*
 * Holds what the client knows of the account and merges the server's replies into it. Replies with
 * an account pass through `SetUserInfo`, which swaps in the new record and unpacks the texts
 * inside it into fields here and on the record. Parts that a reply lacks or garbles mostly leave
 * the present values standing. Requests store their reply first and then announce it or call back,
 * so listeners read the new state.
 */
#include "net/account/DataMgr.h"

#include "core/config/ConfigMgr.h"
#include "core/config/LevelUpUtils.h"
#include "core/config/records/MainLineExt.h"
#include "core/config/records/Scene.h"
#include "core/events/EventMgr.h"
#include "core/util/Strings.h"
#include "core/util/TimeHelper.h"
#include "net/FindBy.h"
#include "net/Notify.h"
#include "net/account/PackedTexts.h"
#include "net/api/APIMgr.h"
#include "net/api/JsonDataExtsions.h"
#include "net/login/LoginMgr.h"

namespace Yoln {

namespace {

/// The account's `id` while its chest is being opened.
constexpr int kOpeningBox = -1;

void StoreDaily(DataMgr& store, const std::optional<PackedTexts::DailyAmount>& daily) {
    // Nothing to store when the part is absent or malformed, so the earlier amounts stay.
    if (!daily) return;
    store.dailyRefreshStamp = daily->refreshStamp;
    store.dailyAmount = daily->claimed;
    store.dailyFinished = daily->finished;
}

void StoreBackdrops(UserInfoVO& user, const PackedTexts::OtherInfo& info) {
    user.BgList.clear();
    int chosen = 0;
    // The list follows the order of the configuration, not that of the text. If the rows are A, B
    // and C and the player has c and a with c chosen, the list is A, C and the chosen index 1. A
    // choice that matches no owned row falls back to 0.
    for (const Scene* row : ConfigMgr::Instance().GetAll<Scene>()) {
        const auto namesRow = [row](const std::string& name) { return EqualsIgnoreCase(name, row->Prefab); };
        if (std::ranges::none_of(info.bgList, namesRow)) continue;
        if (namesRow(info.bg)) chosen = static_cast<int>(user.BgList.size());
        user.BgList.push_back(row);
    }
    user.SetCurrentSceneIndex(chosen);
}

/// Decoding replaces these values unless their text is malformed, which must not cost the player what they hold.
void SeedPackedValues(UserInfoVO& user, const UserInfoVO& previous) {
    // An empty text is not malformed: nothing is carried over, and the new record keeps the values
    // it came with.
    if (!user.props.empty()) user.Props = previous.Props;
    if (user.other_info.empty()) return;
    user.BgList = previous.BgList;
    user.SetCurrentSceneIndex(previous.CurrentSceneIndex());
}

}  // namespace

void DataMgr::AnnounceBox() const {
    Dispatch(EventConst::UpdateUserBoxInfo, homeBoxInfo);
}

// The same event as `AnnounceBox`, but with null in place of the box.
void DataMgr::AnnounceChange() {
    Dispatch(EventConst::UpdateUserBoxInfo, nullptr);
}

void DataMgr::SetUserInfo(UserInfoVOPtr user) {
    if (!user) return;
    // The new record has to be in place before the decoding below, which writes to `_userInfo`.
    const UserInfoVOPtr previous = std::exchange(_userInfo, user);
    LoginMgr::Instance().InfoVo = user;
    const bool sameAccount = previous && previous->user_id == user->user_id;
    // Comes before the texts are taken out, since it looks at whether they are empty.
    if (sameAccount) SeedPackedValues(*user, *previous);
    // Taking the text out leaves the record's field empty. The temporary string lives until the
    // call returns, so the view passed in stays valid.
    DecodeOtherInfo(std::exchange(user->other_info, {}));
    // The write of a tutorial step may be lost, or still on its way.
    if (sameAccount) user->GuideStatus = std::max(user->GuideStatus, previous->GuideStatus);
    ParseUserProps(std::exchange(user->props, {}));
    DecodeBoxInfo(std::exchange(user->box_info, {}));
}

void DataMgr::DecodeOtherInfo(std::string_view text) {
    const auto info = text.empty() ? std::nullopt : PackedTexts::ParseOtherInfo(text);
    if (!info) return;
    StoreDaily(*this, info->daily);
    StoreBackdrops(*_userInfo, *info);
    // A part missing from the text keeps its present value, here and in the lines below.
    _userInfo->GuideStatus = info->guide.value_or(_userInfo->GuideStatus);
    vip_seasonPay = info->pass.value_or(vip_seasonPay);
    Vip_endStamp = info->vip.value_or(Vip_endStamp);
    if (const auto& loot = info->loot) {
        lootStamp = (*loot)[0];
        lootExpToday = (*loot)[1];
        lootCashToday = (*loot)[2];
    }
    if (const auto& days = info->days) {
        gameDays = (*days)[0];
        gameDayStamp = (*days)[1];
    }
}

void DataMgr::DecodeBoxInfo(std::string_view text) {
    if (auto box = JsonDataExtsions::ParseBoxInfo(text)) {
        // The box is never null after this method. Malformed text keeps the box already held,
        // while empty text or having none yet gives an empty one.
        homeBoxInfo = std::move(box);
    } else if (text.empty() || !homeBoxInfo) {
        homeBoxInfo = std::make_shared<HomeBoxInfoVO>();
    }
}

void DataMgr::ParseDailyAmount(std::string_view strArr) {
    StoreDaily(*this, PackedTexts::ParseDaily(strArr));
}

void DataMgr::ParseUserProps(std::string_view props) {
    if (!_userInfo || props.empty()) return;
    if (auto items = PackedTexts::ParseProps(props)) _userInfo->Props = std::move(*items);
}

void DataMgr::StoreUserAndBattle(const ApiResponseData& data) {
    // A null account is ignored there, and the battle record is replaced only by another, so a
    // partial reply erases neither.
    SetUserInfo(data.user);
    if (data.battle) battleInfo = data.battle;
}

void DataMgr::UpdateUserDetailData(const ApiResponseData& data) {
    // A reply with no account in it at all says nothing about the collections either.
    if (!data.user && !data.battle) return;
    StoreUserAndBattle(data);
    // Collections, room and team are replaced outright, even by empty ones.
    skills = data.skills;
    heroes = data.heroes;
    battleRoomInfo = data.room;
    battleTeamList = data.team;

    const TeamVoPtr& team = LoginMgr::Instance().Team;
    if (!team || !data.battle) return;
    const std::string& code = battleInfo->team_code;
    // The team's code is the part before the comma: "ab,cd" gives "ab". Without a comma the code
    // it has stays.
    if (const std::size_t comma = code.find(','); comma != std::string::npos) team->Code = code.substr(0, comma);
    team->Role = battleInfo->role;
}

void DataMgr::GetUserDetail(Done onFinish, Done failed) {
    _detailAwaited.emplace_back(std::move(onFinish), std::move(failed));
    // Only the first caller sends a request. Later ones wait in the list for its answer, so three
    // calls in a row make one request and three callbacks.
    if (_detailAwaited.size() > 1) return;
    const auto answer = [this](bool succeeded) {
        // The list is emptied before the callbacks run, so one of them may call `GetUserDetail`
        // again and start a new request.
        for (const auto& [done, failed] : std::exchange(_detailAwaited, {})) Notify(succeeded ? done : failed);
    };
    APIMgr::Instance().GetDetail(Bind([this, answer](const ApiResponseData& data) {
                                     UpdateUserDetailData(data);
                                     AnnounceBox();
                                     answer(true);
                                 }),
                                 Bind([answer] { answer(false); }));
}

void DataMgr::SetUserLocation(const std::string& pos, Done onFinish) {
    APIMgr::Instance().SetUserLocation(pos, Bind([this, onFinish](const ApiResponseData& data) {
                                           if (data.battle) battleInfo = data.battle;
                                           // Unlike the battle record, the room is taken from the
                                           // reply as it is, even when there is none.
                                           battleRoomInfo = data.room;
                                           Notify(onFinish);
                                       }));
}

bool DataMgr::vip_selectHero() const {
    return TimeHelper::TimestampSeconds() < Vip_endStamp;
}

void DataMgr::SetIsItemBountyUnlock(bool unlocked) {
    if (std::exchange(_IsItemBountyUnlock, unlocked) != unlocked) Dispatch(AccountEvents::ItemBountyUnlock, unlocked);
}

const DuanWei* DataMgr::GetUserDuanwei() const {
    // Relies on `DuanweiUnlocked` being false while there is no `battleInfo`, whose crown is read
    // next.
    return DuanweiUnlocked() ? LevelUpUtils::GetDuanweiForCrown(battleInfo->crown) : nullptr;
}

const MainLineExt* DataMgr::UnLockRoom() const {
    return battleInfo ? ConfigMgr::Instance().Get<MainLineExt>(battleInfo->scene) : nullptr;
}

int DataMgr::UnLockRoomSize() const {
    const MainLineExt* room = UnLockRoom();
    return room ? room->Size : 0;
}

void DataMgr::SetExtraModeVo(int extraId, std::string wonUserId, std::optional<std::string> myTarget) {
    if (!extraMode) extraMode.emplace();
    extraMode->Id = extraId;
    extraMode->winnerId = std::move(wonUserId);
    // Without a target the earlier ones stay; with one, it becomes the only entry.
    if (myTarget) extraMode->targets = {std::move(*myTarget)};
}

void DataMgr::UpdateUserBoxInfo() {
    // Until the box is due to be full, the one held is announced without a request.
    if (homeBoxInfo && TimeHelper::TimestampSeconds() < homeBoxInfo->NextFullStampSeconds()) return AnnounceBox();
    APIMgr::Instance().UpdateUserBoxInfo(Bind([this](const ApiResponseData& data) {
        SetUserInfo(data.user);
        AnnounceBox();
    }));
}

void DataMgr::OpenBox(int keepWin) {
    if (!_userInfo || _userInfo->id < 0) return;
    // The negative `id` serves as the lock: a second call returns above until the number is put
    // back. The lambda holds the record itself, so it restores the right one even if another reply
    // has replaced `_userInfo` in the meantime.
    const auto release = [user = _userInfo, id = std::exchange(_userInfo->id, kOpeningBox)] { user->id = id; };
    const auto opened = Bind([this, release](const ApiResponseData& data) {
        // The old record gets its number back before the reply's account takes its place. On
        // failure `release` runs alone.
        release();
        StoreUserAndBattle(data);
        AnnounceBox();
    });
    APIMgr::Instance().OpenBox(keepWin, opened, release);
}

void DataMgr::BoxKeepWin(int keep, bool dispatch) {
    APIMgr::Instance().BoxkeepWin(keep, Bind([this, dispatch](const ApiResponseData& data) {
                                      StoreUserAndBattle(data);
                                      if (dispatch) AnnounceBox();
                                  }));
}

void DataMgr::ConfirmBox() {
    APIMgr::Instance().ConfirmBox(Bind([this](const HomeBoxInfoVOPtr& next) {
        // The conditional yields a copy of the items, so the loop does not depend on `homeBoxInfo`
        // staying as it is. The fragments are credited from the old box, hence before it is
        // replaced below.
        for (const BoxItem& entry : homeBoxInfo ? homeBoxInfo->boxItems : std::vector<BoxItem>()) {
            if (const auto* hero = std::get_if<HomeHeroVO>(&entry)) ChangeHeroCard(hero->hero_id, hero->fragment);
            if (const auto* card = std::get_if<HomeSkillVO>(&entry)) ChangeSkillCard(card->skill_id, card->fragment);
        }
        homeBoxInfo = next ? next : std::make_shared<HomeBoxInfoVO>();
        AnnounceBox();
    }));
}

const std::vector<MailVOPtr>& DataMgr::mails() {
    // Deleted mails are dropped at the next reading, so callers do not meet them.
    std::erase_if(_mails, [](const MailVOPtr& mail) { return mail->status == MailVO::kDeleted; });
    return _mails;
}

void DataMgr::SetMails(std::vector<MailVOPtr> value) {
    for (const MailVOPtr& mail : value) {
        // An unread mail counts as just arrived if the previous list lacks it. With 1 and 2 held,
        // an unread 2 and 3 coming in mark only 3. The first load marks nothing, as there is no
        // list to compare with.
        if (mail->status == MailVO::kUnread && !_mails.empty() && !FindBy(_mails, &MailVO::mail_id, mail->mail_id)) {
            mail->status = MailVO::kJustArrived;
        }
    }
    _mails = std::move(value);
}

}  // namespace Yoln
