/*
 * Leads the player from a full room through the choice of a hero to the loading of the battle,
 * with OnUpdateCountDown moving the stages on by the seconds left. The pool on offer is kept in
 * the simulator's own user. Clicking a hero announces it, buttonRefresh confirms it, and bottonRH
 * deals a new pool at a price that doubles. A refreshCounter of -1 marks a reroll still waiting
 * for its reply. When a failed reply is not a plain refusal, the server's record of the user is
 * fetched and decides what is shown.
 */
#include <memory>

#include "battle/BattleSimulator.h"
#include "battle/GameConf.h"
#include "battle/PendingReplies.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Genre.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Item.h"
#include "core/localize/i18n.h"
#include "core/media/VideoIconComponent.h"
#include "core/media/VideoMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/UIHomeBattleView.h"
#include "home/page/Widgets.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/ToolTipObject.h"

namespace Yoln {

namespace {

constexpr int kLongestWaitShown = 5;
constexpr int kFreeFontSize = 34;
/// Beyond this the price would not fit an int.
constexpr int kMostDoublings = 30;
/// A reroll that has not been answered within a quarter of the choice is given up, so that the player can still
/// reroll or choose while the choice lasts.
constexpr double kRerollPatienceSeconds = GameConf::SELECT_HERO_SECONDS / 4.0;

// Returns a copy, which is empty while the simulator has no user for this player.
std::vector<std::string> HeroPool() {
    const UserVoPtr me = BattleSimulator::Instance().MyUser();
    return me ? me->HeroPool : std::vector<std::string>();
}

bool IsValidGenre(const std::string& id) {
    return std::ranges::count(BattleSimulator::Instance().GenresValid(), id) > 0;
}

void ShowPortrait(Node& item, const Hero& conf) {
    const Ref<Node> loading = item.Child("Mask/Loading");
    const Ref<Node> video = item.Child("Mask/Video");
    loading->SetActive(true);
    video->SetActive(false);
    const auto owned = DataMgr::Instance().GetUserHeroFrame(conf.id);
    // A hero the player does not own gets the still icon, whatever its level setting.
    const bool animated = owned && owned->level >= GameConf::VIDEO_ICON_HERO_LEVEL;
    // The callback holds the two nodes themselves and not `item`, which is a reference that may be
    // gone when the icon arrives.
    VideoMgr::Instance().LoadIcon(video->Get<VideoIconComponent>(), conf.Icon, animated, [loading, video] {
        video->SetActive(true);
        loading->SetActive(false);
    });
}

}  // namespace

// The seconds cover a short wait followed by the choice itself, which takes the last
// SELECT_HERO_SECONDS. Each tick handles one stage: the tick that opens the choice returns, and
// the next one starts to check who has chosen.
void UIHomeBattleView::OnUpdateCountDown(int seconds) {
    if (!_inLobbyRoom) return;
    if (_status == MatchStatus::MathUserFinish) {
        // With three seconds more than the choice takes, this is 3; with nine more it is 5, the
        // cap. A player who arrives after the choice has begun gets 0 and goes straight to it.
        const int wait = std::clamp(seconds - GameConf::SELECT_HERO_SECONDS, 0, kLongestWaitShown);
        if (seconds >= GameConf::SELECT_HERO_SECONDS) {
            statusTip->SetText(std::to_string(wait));
            fillMatchLayout();
        }
        if (wait > 0) return;
        SetView(MatchStatus::MatchSelectHeros);
        statusInfo->SetText(i18n::_("matching_status_selecthero", "选择英雄"));
        statusTip->SetText("");
        fillGenresLayout();
        OnMatchingUsersSync();
    } else if (_status == MatchStatus::MatchSelectHeros) {
        statusTip->SetText(std::to_string(seconds));
        const UserVoPtr me = BattleSimulator::Instance().MyUser();
        // Once time is up or the player's hero is settled, neither confirming nor rerolling is
        // possible.
        if (seconds == 0 || (me && me->heroVo)) {
            EnableButtonObject(*buttonRefresh, false);
            UpdateRHButton(false);
        }
        OnMatchingUsersSync();
        const auto choosing = [](const UserVoPtr& player) { return !player->heroVo; };
        // Goes on early when nobody is left to choose. At 0 seconds it goes on in any case, even
        // if some players have no hero.
        if (seconds > 0 && std::ranges::any_of(RoomPlayers(), choosing)) return;
        // The new status must be in place before the routine starts: it keeps later ticks from
        // starting the loading again.
        SetView(MatchStatus::LoadingGame);
        StartRoutine(LoadingBattleScene(), "LoadingBattleScene");
    }
}

void UIHomeBattleView::fillHeroLayout() {
    std::vector<const Hero*> offered;
    for (const std::string& id : HeroPool()) {
        // An id without a config record is logged and left out, so the other heroes can still be
        // chosen.
        if (const Hero* conf = ConfigMgr::Instance().Get<Hero>(id)) {
            offered.push_back(conf);
        } else {
            Log::Error("The hero pool names the unknown hero {}", id);
        }
    }
    const auto fill = [this](const Hero* conf, Node& item) { FillHeroItem(item, *conf); };
    GameObjectUtils::FillChildren(*heroLayout, offered, fill, 2, heoItem);
}

void UIHomeBattleView::FillHeroItem(Node& item, const Hero& conf) {
    const bool selected = conf.id == selectHeroId;
    const std::vector<std::string> favoured = conf.GoodGenre();
    item.Get<Text>("HeroName").SetText(conf.Name());
    ShowPortrait(item, conf);
    item.Get<Image>("Panel").SetColor(selected ? Color::White() : kUnselected);
    // A disabled buttonRefresh means the choice was confirmed; until then the hero is only
    // highlighted.
    item.Child("SelectOK").SetActive(selected && !buttonRefresh->IsEnabled());
    UIUtils::SetUIGenres(item.Get<Image>("gen1"), item.Get<Image>("gen2"), favoured);
    item.Child("Recommend").SetActive(std::ranges::none_of(favoured, IsValidGenre));
    item.Child("vipOnly").SetActive(IsVipOnly(conf.id));
    // The tooltip and the click handler both keep the address of `conf`, so it must be a record
    // that outlives the item, never a temporary.
    item.Get<ToolTipObject>().toolTipData = &conf;
    item.Get<ButtonObject>().SetOnClick([this, &conf] { OnSelectHero(conf); });
}

// The last hero of a pool of more than two is reserved for accounts with vip_selectHero. In a pool
// of three the third is locked for others; in a pool of two none is.
bool UIHomeBattleView::IsVipOnly(const std::string& heroId) {
    const std::vector<std::string> pool = HeroPool();
    return pool.size() > 2 && pool.back() == heroId && !DataMgr::Instance().vip_selectHero();
}

void UIHomeBattleView::OnSelectHero(const Hero& conf) {
    if (!buttonRefresh->IsEnabled() || _status != MatchStatus::MatchSelectHeros || IsVipOnly(conf.id)) return;
    // The request goes out only when the choice changes, so clicking the same hero twice sends
    // one. The `false` marks it as not yet confirmed.
    if (std::exchange(selectHeroId, conf.id) != conf.id) APIMgr::Instance().SelectHero(conf.id, false);
    EnableButtonObject(*buttonRefresh, true);
    fillHeroLayout();
}

bool UIHomeBattleView::IsChoosingHero() const {
    const UserVoPtr me = BattleSimulator::Instance().MyUser();
    return _status == MatchStatus::MatchSelectHeros && me && !me->heroVo;
}

// Confirms the selected hero. The buttons are locked without waiting for the reply; a refusal
// unlocks them again through OnHeroConfirmRefused, and an unclear failure is settled by
// ShowServersHero.
void UIHomeBattleView::OnButtonRefreshClick() {
    EnableButtonObject(*buttonRefresh, false);
    const auto confirmed = [this](const CommandReply& reply) {
        Log::Info("Select hero finished: {0}", reply.success);
        if (reply.success) return;
        // A reply that cannot be read may hide a hero that the server took.
        if (reply.IsRefusal()) return OnHeroConfirmRefused();
        ShowServersHero();
    };
    APIMgr::Instance().SelectHero(selectHeroId, true, Bind(confirmed));
    // OnSelectHero and FillHeroItem read this state: further clicks on heroes are ignored and the
    // selected one shows its confirmed mark.
    buttonRefresh->SetEnabled(false);
    bottonRH->SetEnabled(false);
    UpdateRHButton(false);
    OnMatchingUsersSync();
}

void UIHomeBattleView::OnHeroConfirmRefused() {
    ToptipManager::AddRequestFailed();
    if (!IsChoosingHero()) return;
    // Both buttons are enabled before the calls below, because UpdateRHButton and FillHeroItem
    // read their state.
    buttonRefresh->SetEnabled(true);
    bottonRH->SetEnabled(true);
    EnableButtonObject(*buttonRefresh, !selectHeroId.empty());
    UpdateRHButton(true);
    fillHeroLayout();
}

void UIHomeBattleView::UpdateRHButton(bool enable) {
    const auto& account = DataMgr::Instance();
    freeRefresh = freeRefresh && account.vip_selectHero();
    // The price doubles with each reroll: a counter of 0 gives 1, 1 gives 2 and 3 gives 8. While a
    // reroll waits the counter is -1, which cannot be shifted by, so the last price stays.
    if (refreshCounter >= 0) _refreshPrice = 1 << std::min(refreshCounter, kMostDoublings);
    const int held = account.GetUserItem(Item::RandomHero).Count;

    auto& price = bottonRH->Owner().Child(1).Get<Text>();
    auto& count = bottonRH->Owner().Child(2).Get<Text>();
    price.SetText(freeRefresh ? "免" : std::to_string(_refreshPrice));
    UIUtils::SetTextFont(price, freeRefresh ? 1 : 2);
    price.SetFontSize(freeRefresh ? kFreeFontSize : count.FontSize());
    count.SetText(fmt::format("/{0}", held));

    // With 3 items held and a price of 4 the button is locked, unless the refresh is free.
    bottonRH->EnableClick = enable && bottonRH->IsEnabled() && (held >= _refreshPrice || freeRefresh);
    SetGray(bottonRH->Owner(), !bottonRH->EnableClick);
}

void UIHomeBattleView::OnButtonRHClick() {
    if (refreshCounter < 0) return;
    // The counter and the free refresh are taken out here and carried along with the request, so
    // that GiveRerollBack can restore them. The -1 makes further clicks return at once.
    const int counter = std::exchange(refreshCounter, -1);
    const bool free = std::exchange(freeRefresh, false);
    PendingReplies& replies = Owner().GetOrAdd<PendingReplies>();
    replies.SetPatience(kRerollPatienceSeconds);
    // Shared by the two callbacks, since either may come first. After giving up, the reply must
    // bypass `answered`, and a late failure needs no handling because the reroll was already given
    // back.
    const auto gaveUp = std::make_shared<bool>(false);
    const auto answered =
        replies.Await([this, counter, free](const HeroPoolReply& reply) { OnHeroPoolRefreshed(reply, counter, free); },
                      [this, gaveUp, counter, free] {
                          *gaveUp = true;
                          GiveRerollBack(counter, free);
                      });
    APIMgr::Instance().RefreshHeroPool(Bind([this, gaveUp, answered](const HeroPoolReply& reply) {
        if (!*gaveUp) return answered(reply);
        // Given up on a slow link, the reroll may still have been made: what the server dealt is what the player sees.
        if (reply.success && IsChoosingHero()) ShowDealt(reply);
    }));
}

void UIHomeBattleView::OnHeroPoolRefreshed(const HeroPoolReply& reply, int counterBefore, bool freeBefore) {
    const UserVoPtr me = BattleSimulator::Instance().MyUser();
    if (!reply.success || !me) {
        ToptipManager::AddRequestFailed();
        // Must come before ShowServersPool, which compares the server's count with refreshCounter.
        // Against the -1 of a waiting reroll even a count of 0 would look like a new deal.
        GiveRerollBack(counterBefore, freeBefore);
        // A reply that cannot be read may hide a reroll that was made, and paid for.
        if (!reply.IsRefusal()) ShowServersPool();
        return;
    }
    // Ends the wait before ShowDealt; with the counter still at -1, ShowPool would take this for a
    // late reply and leave the count alone.
    refreshCounter = reply.times;
    ShowDealt(reply);
}

void UIHomeBattleView::AskServersRecord(std::function<void(const UserVoPtr& fresh)> show) {
    APIMgr::Instance().UserSync(MyId(), Bind([this, show = std::move(show)](const UserVoPtr& fresh) {
                                    // Once the choice has moved on, the roster shows what the server holds.
                                    if (!IsChoosingHero()) return;
                                    // The callback must accept null, which stands for no record or
                                    // one that belongs to another user.
                                    show(fresh && fresh->UserId == MyId() ? fresh : nullptr);
                                }));
}

void UIHomeBattleView::ShowServersPool() {
    AskServersRecord([this](const UserVoPtr& fresh) {
        // A count that has not grown tells that nothing was dealt.
        if (!fresh || fresh->RefreshHeroPoolTimes <= refreshCounter) return;
        ShowPool(fresh->HeroPool, fresh->RefreshHeroPoolTimes);
        // What it cost is counted in the account.
        DataMgr::Instance().GetUserDetail(Bind([this] { UpdateRHButton(IsChoosingHero()); }));
    });
}

void UIHomeBattleView::ShowServersHero() {
    AskServersRecord([this](const UserVoPtr& fresh) {
        if (!fresh || !fresh->heroVo) return OnHeroConfirmRefused();
        // MyUser cannot be null here, since AskServersRecord has just checked it through
        // IsChoosingHero.
        BattleSimulator::Instance().MyUser()->heroVo = fresh->heroVo;
        OnMatchingUsersSync();
    });
}

void UIHomeBattleView::ShowDealt(const HeroPoolReply& reply) {
    // The account is updated first, because ShowPool ends in UpdateRHButton, which compares the
    // items held with the price.
    DataMgr::Instance().ParseUserProps(reply.props);
    ShowPool(reply.heroPool, reply.times);
}

void UIHomeBattleView::ShowPool(const std::vector<std::string>& pool, int times) {
    const UserVoPtr me = BattleSimulator::Instance().MyUser();
    if (!me) return;
    me->HeroPool = pool;
    // While another reroll waits, its reply brings the count.
    if (refreshCounter >= 0) {
        refreshCounter = times;
        freeRefresh = false;
    }
    // A selection is dropped when the new pool lacks it or has it in the reserved last place.
    // IsVipOnly reads the user's pool, so that must have been replaced by now.
    if (std::ranges::count(pool, selectHeroId) == 0 || IsVipOnly(selectHeroId)) {
        selectHeroId.clear();
        EnableButtonObject(*buttonRefresh, false);
    }
    fillHeroLayout();
    UpdateRHButton(true);
}

void UIHomeBattleView::GiveRerollBack(int counterBefore, bool freeBefore) {
    // As far as the player knows nothing was dealt, so the refresh is theirs again; a late reply may still deal.
    refreshCounter = counterBefore;
    freeRefresh = freeBefore;
    UpdateRHButton(IsChoosingHero());
}

void UIHomeBattleView::fillGenresLayout() {
    for (const bool valid : {true, false}) {
        std::vector<const Genre*> shown = ConfigMgr::Instance().GetAll<Genre>();
        // Removes entries only from the local vector of pointers. The two passes split the same
        // list, so each genre lands in exactly one of the layouts.
        std::erase_if(shown, [valid](const Genre* genre) { return IsValidGenre(genre->id) != valid; });
        GameObjectUtils::FillChildren(*(valid ? genresValid : genresInvalid), shown,
                                      [valid](const Genre* genre, Node& icon) {
                                          UIUtils::SetUISprite(icon.Get<Image>(), genre->Icon);
                                          SetGray(icon, !valid);
                                      });
    }
}

}  // namespace Yoln
