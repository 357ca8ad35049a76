/*
 * Shows the ranking of everyone or of one region, with the player's own row pinned while it is out
 * of sight. A choice in the drop-downs ends in SetRoute, which stores the route, updates the
 * drop-downs and queues a delayed Query. OnQueryRankingFinish then replaces listData and _myIndex
 * and refreshes the rows; reaching the end of the list queries again. An empty districtRoute
 * stands for the whole ranking.
 */
#include "meta/ranking/UIRankingView.h"

#include "core/config/ConfigMgr.h"
#include "core/events/EventMgr.h"
#include "core/util/TimeHelper.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Rects.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/page/HomeEvents.h"
#include "meta/WideScreens.h"
#include "meta/ranking/RankingItem.h"
#include "net/account/DataMgr.h"
#include "net/login/LoginMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

// The name under which the waiting query can be cancelled.
constexpr std::string_view kReload = "OnLocationChanged";
constexpr double kReloadDelaySeconds = 0.15;
constexpr double kSecondsBetweenPages = 2;
constexpr float kPinnedRowHeight = 140;

std::string MyRegionCode() {
    const auto& standing = DataMgr::Instance().battleInfo;
    return standing ? standing->ad_code : "";
}

void SetDropDown(Dropdown& dropdown, const std::vector<const District*>& choices, const District* chosen) {
    std::vector<std::string> names;
    // The unknown region is built in InitAllDistrict with just an id and a fullname, so its
    // fullname is shown.
    for (const District* region : choices) names.push_back(region->IsUnkown() ? region->fullname : region->Name());
    dropdown.SetOptions(std::move(names));
    // The chosen region must be among the choices, or the value would lie one past the last
    // option; ChoicesAt sees to that. Notifying would start another change of route.
    dropdown.SetValue(static_cast<int>(std::ranges::find(choices, chosen) - choices.begin()), Engine::Notify::No);
}

}  // namespace

void UIRankingView::Describe(Fields<UIRankingView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_baseContent", &UIRankingView::m_baseContent)
        .Add("buttonback", &UIRankingView::buttonback)
        .Add("btnRelocate", &UIRankingView::btnRelocate)
        .Add("btnGotMy", &UIRankingView::btnGotMy)
        .Add("ddType", &UIRankingView::ddType)
        .Add("ddProvince", &UIRankingView::ddProvince)
        .Add("ddCity", &UIRankingView::ddCity)
        .Add("ddConty", &UIRankingView::ddConty)
        .Add("tipTime", &UIRankingView::tipTime)
        .Add("list", &UIRankingView::_loopListView)
        .Add("selfRankingItem", &UIRankingView::selfRankingItem)
        .Add("emptyTip", &UIRankingView::emptyTip);
}

void UIRankingView::OnCreate() {
    buttonback->SetOnClick([this] { CloseSelf(); });
    btnGotMy->SetOnClick([this] { OnBtnGotMyClick(); });
    btnRelocate->SetOnClick([this] { OnBtnRelocateClick(); });
    ddType->onValueChanged = [this](int index) { OnDdTypeValueChanged(index); };
    ddProvince->onValueChanged = [this](int index) { OnDdProvinceValueChanged(index); };
    ddCity->onValueChanged = [this](int index) { OnDdCityValueChanged(index); };
    ddConty->onValueChanged = [this](int index) { OnDdContyValueChanged(index); };
    _loopListView->Scroll().onValueChanged = [this](Vec2 position) { OnScrollRectValueChanged(position); };
    // The list starts without rows, and gets its count when a query has finished.
    _loopListView->Init(0, [this](int index) { return OnGetRenderRankingItem(index); });
}

void UIRankingView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    KeepToReferenceWidth(Owner(), *m_baseContent);
    // The pinned row has nothing to show until the first answer fills it.
    selfRankingItem->Owner().SetActive(false);
    // The regions have to be in place before a route is resolved or a drop-down filled.
    InitAllDistrict();
    InitDropdown();
    Dispatch(evtUIHomeBattleView, false);
}

void UIRankingView::Close(const ContextPtr& context) {
    Dispatch(evtUIHomeBattleView, true);
    OneShotView::Close(context);
}

void UIRankingView::InitAllDistrict() {
    _unknownDistrict.id = "0";
    _unknownDistrict.fullname = "未知";
    allDistrictRoot = ConfigMgr::Instance().GetAll<District>();
    // The unknown region must come last, because resolveDistrictRoute falls back to the last
    // entry. The list is assigned anew on each entry, so it is in there once.
    allDistrictRoot.push_back(&_unknownDistrict);
}

void UIRankingView::InitDropdown() {
    ddType->SetOptions({"全 部", "战 区"});
    // The empty braces mean no route at all, not a route of three null regions.
    SetRoute({});
}

void UIRankingView::OnDdTypeValueChanged(int index) {
    if (index == 0) return SetRoute({});
    // Switching to regions starts at the player's own one.
    OnBtnGotMyClick();
}

void UIRankingView::ChooseRegion(int level, int index) {
    // There must be a route here, as value() throws without one. The region drop-downs are active
    // only while there is one.
    const DistrictRoute& route = districtRoute.value();
    // Built by the same call as the drop-down's options, so the index means the same region in
    // both.
    const std::vector<const District*> choices = ChoicesAt(allDistrictRoot, route, level);
    const bool known = index >= 0 && index < std::ssize(choices);
    // An index out of range takes the first choice. There is at least one, since the list holds
    // the route's own region.
    SetRoute(Rerouted(route, level, *choices[known ? index : 0]));
}

void UIRankingView::SetRoute(std::optional<DistrictRoute> route) {
    districtRoute = route;
    UpdateDropdown();
    OnWillLocationChanged();
}

void UIRankingView::OnWillLocationChanged() {
    // Each change restarts the wait, so choices at 0, 0.1 and 0.2 seconds give one query at about
    // 0.35 seconds.
    CancelCalls(kReload);
    CallLater(
        kReloadDelaySeconds, [this] { Query(); }, kReload);
}

void UIRankingView::UpdateDropdown() {
    // Notifying here would call OnDdTypeValueChanged, which sets the route again and comes back to
    // this method.
    ddType->SetValue(districtRoute ? 1 : 0, Engine::Notify::No);
    for (int level = 0; const Ref<Dropdown>& dropdown : {ddProvince, ddCity, ddConty}) {
        dropdown->Owner().SetActive(districtRoute.has_value());
        if (districtRoute)
            SetDropDown(*dropdown, ChoicesAt(allDistrictRoot, *districtRoute, level), (*districtRoute)[level]);
        ++level;
    }
}

void UIRankingView::OnBtnGotMyClick() {
    SetRoute(resolveDistrictRoute(allDistrictRoot, MyRegionCode()));
}

void UIRankingView::OnBtnRelocateClick() {
    LoginMgr::Instance().GetFuzzyLocation(Bind([this](const std::string& at) { GetFuzzyLocationFinished(at); }));
}

void UIRankingView::GetFuzzyLocationFinished(const std::string& location) {
    // An empty location changes nothing. Otherwise the jump to the player's region waits for the
    // callback, as it reads the region code from DataMgr.
    if (!location.empty()) DataMgr::Instance().SetUserLocation(location, Bind([this] { OnBtnGotMyClick(); }));
}

std::string UIRankingView::getCurrentDistictID() const {
    // The last place holds the finest region. On a route that repeats a province on all levels,
    // this is the province's id.
    return districtRoute ? districtRoute->back()->id : "all";
}

bool UIRankingView::CheckIsMyLocation() const {
    // The whole ranking counts as the player's own place, so no way back is offered there.
    // Comparing pointers is enough, because both routes point into the same regions.
    return !districtRoute || districtRoute->back() == resolveDistrictRoute(allDistrictRoot, MyRegionCode()).back();
}

void UIRankingView::Query() {
    DataMgr::Instance().QueryRanking(getCurrentDistictID(), Bind([this] { OnQueryRankingFinish(); }));
}

void UIRankingView::OnQueryRankingFinish() {
    auto& account = DataMgr::Instance();
    tipTime->SetText(
        TimeHelper::FormatDateTime(TimeHelper::LocalTimeFromUnixTimeSeconds(account.lastRankUpdateSeconds), "%H:%M"));
    listData = account.GetRankingListOrdered(getCurrentDistictID());
    const auto mine = std::ranges::find(listData, LoginMgr::Instance().UserId(), &RankingVO::userId);
    // If the player is in none of the rows, this is the size of the list: with 50 rows it is 50,
    // an index that no row has.
    _myIndex = static_cast<int>(mine - listData.begin());
    RankingVO unranked = account.GetMyNewestRankingVO();
    // The player's own record is used for the rest of the row, but its place is replaced by the
    // marker that ShowPlace words as unranked.
    unranked.order = RankingItem::kUnranked;

    _loopListView->SetCount(static_cast<int>(listData.size()), false);
    emptyTip->SetActive(listData.empty());
    selfRankingItem->Fill(mine == listData.end() ? unranked : *mine, std::nullopt);
    // This has to come before UpdatePinnedRow, which reads from the button whether the list shows
    // another region.
    btnGotMy->Owner().SetActive(!CheckIsMyLocation());
    UpdatePinnedRow();
}

void UIRankingView::OnScrollRectValueChanged(Vec2 position) {
    // Before the first answer there is no index, and UpdatePinnedRow needs one.
    if (!_myIndex) return;
    // The end of the list asks for more, with a pause in between: after a query at 10 seconds, the
    // next can follow only once 12 have passed.
    if (position.y <= 0 && Time::Now() > timeQuerying) {
        timeQuerying = Time::Now() + kSecondsBetweenPages;
        Query();
    }
    UpdatePinnedRow();
}

void UIRankingView::UpdatePinnedRow() {
    const ScrollView& scroll = _loopListView->Scroll();
    const Ref<ListItem> myRow = _loopListView->ShownItem(*_myIndex);
    // The list may hold the row while it lies outside the visible area, so the row's rectangle is
    // tested as well.
    const bool inView = myRow && Overlap(myRow->Owner().RectIn(scroll.Owner()), scroll.Owner().LocalRect());
    // In another region the way back stands in the pinned row's place.
    const bool away = btnGotMy->Owner().IsActive();
    const bool pinned = !inView && !away;
    Node& viewport = scroll.Viewport();
    // Only the lower edge moves. At 0 it leaves the strip to the pinned row or the button, and at
    // -140 the list reaches down over it.
    viewport.SetOffsets({0, pinned || away ? 0 : -kPinnedRowHeight}, viewport.OffsetMax());
    // If nothing changes, the wait before the next query is not extended either.
    if (pinned == selfRankingItem->Owner().IsActive()) return;
    selfRankingItem->Owner().SetActive(pinned);
    // The resized list may now be at its end without the player having scrolled there.
    timeQuerying = Time::Now() + kSecondsBetweenPages;
}

Ref<ListItem> UIRankingView::OnGetRenderRankingItem(int index) {
    if (index < 0 || index >= std::ssize(listData)) return {};
    ListItem& row = _loopListView->NewItem("RankingItem");
    // Passing the index marks this as a list row and gives it its striped background.
    row.Owner().Get<RankingItem>().Fill(listData[index], index);
    return row;
}

}  // namespace Yoln
