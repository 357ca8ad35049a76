/*
 * Shows the season pass as a list of levels under a header with the progress and the time left.
 * Entering sizes the header, copies the levels from the account's data, fills the list and moves
 * it to the first reward that can be claimed. Claims and purchases come back through
 * `OnRewardFinished`, which takes a new copy and refreshes rows and header from it. The rows'
 * click handlers carry a level number, because records in the copy do not outlive a reload.
 */
#include "meta/tasks/UITaskPassedView.h"

#include <ranges>

#include "core/R.h"
#include "core/config/records/TaskPassed.h"
#include "core/util/TimeHelper.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "meta/shop/UIBuyPassContext.h"
#include "meta/tasks/ItemPassedChallenge.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/UICountDown.h"

namespace Yoln {

namespace {

// 28 days of 86400 seconds, counted from the account's weekly stamp.
constexpr std::int64_t kSeasonSeconds = 2419200;
constexpr int kFreeTrack = 0;
constexpr int kPaidTrack = 1;

// Needs the account to be loaded, as the record is read without a check. It is read again at each
// call, so a refresh shows the present number.
std::int64_t Gems() {
    return DataMgr::Instance().userInfo()->diamond;
}

}  // namespace

void UITaskPassedView::Describe(Fields<UITaskPassedView>& fields) {
    fields.Inherit<TrackView>()
        .Add("iconTitle", &UITaskPassedView::iconTitle)
        .Add("titleTip", &UITaskPassedView::titleTip)
        .Add("mSlider", &UITaskPassedView::mSlider)
        .Add("mSliderValue", &UITaskPassedView::mSliderValue)
        .Add("numReward", &UITaskPassedView::numReward)
        .Add("mListView", &UITaskPassedView::mListView)
        .Add("unlock", &UITaskPassedView::unlock)
        .Add("unlockNum", &UITaskPassedView::unlockNum)
        .Add("titleName", &UITaskPassedView::titleName)
        .Add("gensRoot", &UITaskPassedView::gensRoot)
        .Add("gen1", &UITaskPassedView::gen1)
        .Add("gen1Name", &UITaskPassedView::gen1Name)
        .Add("gen2", &UITaskPassedView::gen2)
        .Add("gen2Name", &UITaskPassedView::gen2Name);
}

void UITaskPassedView::OnCreate() {
    TrackView::OnCreate();
    // Scrolling recycles rows, so their drawing order has to be set again as they move.
    mListView->Scroll().onValueChanged = [this](Vec2) { SortItemByItemIndex(); };
}

// The height follows from the picture's shape: on an upright page 1000 wide, a picture of 500 by
// 200 makes the header 400 tall.
void UITaskPassedView::FitHeader() {
    Node& header = iconTitle->Owner();
    const Vec2 picture = iconTitle->GetSprite()->Size();
    const Vec2 page = Page().Size();
    const float width = page.x;
    // A window on its side, whose content keeps to the reference width, gives the picture the height it has on that
    // width, so that the levels keep their room.
    const float height = (page.x > page.y ? R::Resolution_x : width) * picture.y / picture.x;
    // The list below keeps its distance from the header.
    Node& list = mListView->Owner();
    // The list has to move before the header is resized, since the shift is the new height less
    // the old one. A header growing from 300 to 400 lowers the list's top edge by 100.
    list.SetOffsets(list.OffsetMin(), list.OffsetMax() - Vec2(0, height - header.Size().y));
    header.SetSizeDelta({width, height});
}

void UITaskPassedView::Enter(const ContextPtr& context) {
    TrackView::Enter(context);
    // Before the list is placed, which it shortens.
    FitHeader();
    SetView();
    TaskWidgets::CoverHomePage(true);

    const auto claimable = std::ranges::find_if(alldata, [](const TaskPassedVO& level) {
        return level.canReceive() || level.statusPay == TaskStatus::kClaimable;
    });
    // A position in `alldata` is also the row's index, because the empty record counts in both.
    // With nothing to claim the list stays where it is.
    if (claimable != alldata.end()) mListView->JumpTo(static_cast<int>(claimable - alldata.begin()));
    // Both calls work on the rows shown at that moment, so they follow the jump.
    SortItemByItemIndex();
    SliderGrowAnim();
}

void UITaskPassedView::Exit(const ContextPtr& context) {
    TrackView::Exit(context);
    TaskWidgets::CoverHomePage(false);
}

void UITaskPassedView::SetView() {
    LoadLevels();
    mListView->Init(static_cast<int>(alldata.size()), [this](int index) { return onGetmListViewItem(index); });
    SetBasicInfo();
}

void UITaskPassedView::LoadLevels() {
    alldata = DataMgr::Instance().GetTaskPassedDatas();
    // The empty `Id` of this record is what `onGetmListViewItem` recognises the top row by. It
    // also makes the first level index 1.
    alldata.emplace(alldata.begin());
    seasonPay = DataMgr::Instance().vip_seasonPay;
}

void UITaskPassedView::SetBasicInfo() {
    constexpr int kLevel = ItemPassedChallenge::kGemsPerLevel;
    ShowSeasonEnd(DataMgr::Instance().weeklyStamp + kSeasonSeconds);

    // Levels count from 1 and a full bar starts the next one. At a thousand gems a level, 2350
    // gems give level 3 with the slider at 350, and exactly 2000 give level 3 with an empty
    // slider.
    numReward->SetText(std::to_string(Gems() / kLevel + 1));
    mSlider->SetRange(0, kLevel);
    mSlider->SetValue(static_cast<float>(Gems() % kLevel));
    mSliderValue->SetText(fmt::format("{}/{}", Gems() % kLevel, kLevel));
}

void UITaskPassedView::ShowSeasonEnd(std::int64_t endStamp) {
    // Holds the stamp by value, because the timer calls it long after this method has returned.
    const auto show = [this, endStamp] {
        const std::int64_t left = endStamp - TimeHelper::TimestampSeconds();
        titleTip->Owner().SetActive(left > 0);
        if (left > 0) titleTip->SetText("赛季结束:" + TimeHelper::FormatTimeDiffBySeconds3(left));
    };
    show();
    // It counts down, so that what it says stays true while the page is open, and goes with the season.
    auto& timer = titleTip->Owner().GetOrAdd<UICountDown>();
    timer.IsRunning = false;
    // The same function serves the ticks and the end. At the stamp nothing is left, so it hides
    // the text.
    timer.StartCountDown(
        endStamp, [show](UICountDown&) { show(); }, show);
}

Ref<ListItem> UITaskPassedView::onGetmListViewItem(int index) {
    if (index < 0 || index >= std::ssize(alldata)) return nullptr;
    const TaskPassedVO& record = alldata[index];
    if (record.Id.empty()) {
        ListItem& top = mListView->NewItem("ItemEmpty");
        onSetItemEmpty(top.Owner());
        return top;
    }

    // A level without a paid reward gets a template and a handler for the free one alone.
    const bool freeOnly = record.conf()->PayReward.empty();
    ListItem& item = mListView->NewItem(freeOnly ? "ItemRandom" : "ItemPassed");
    auto& card = item.Owner().Get<ItemPassedChallenge>();
    // Copied out of the record, which the next `LoadLevels` destroys while the handlers may still
    // be waiting for a click.
    const int level = record.Level;
    if (freeOnly) {
        card.onSetItemRandom(record, Gems(), [this, level] { OnClickRandomItem(level); });
    } else {
        card.onSetItemPassed(
            record, Gems(), seasonPay, [this, level] { OnClickFreeItem(level); },
            [this, level] { OnClickPayItem(level); });
    }
    return item;
}

void UITaskPassedView::onSetItemEmpty(Node& row) {
    Node& offer = row.Child(1);
    // Level 0 stands for no reward. The offer is active only without the pass, and then
    // `OnClickPayItem` opens the purchase and does not use the level.
    TaskWidgets::SetAction(offer, !seasonPay, [this] { OnClickPayItem(0); });
    offer.Child("Lock").SetActive(!seasonPay);
}

void UITaskPassedView::SortItemByItemIndex() {
    const auto items = mListView->ShownItems();
    // The last row shown gets place 0 and the first the highest: of three rows, they get 2, 1 and
    // 0 from the top. An earlier row thus covers the line of the one after it.
    for (int place = 0; const Ref<ListItem>& item : items | std::views::reverse) item->Owner().SetSiblingIndex(place++);
}

void UITaskPassedView::SliderGrowAnim() {
    std::vector<GrowingLine> lines;
    for (const Ref<ListItem>& item : mListView->ShownItems()) {
        // The top row has no such card and is passed over.
        if (const auto card = item->Owner().Find<ItemPassedChallenge>()) lines.push_back({card->lineUP, {}});
    }
    GrowLines(lines);
}

void UITaskPassedView::OnClickFreeItem(int level) {
    if (!UIUtils::IsOverClickInterval()) return;
    APIMgr::Instance().getPassReward(level, kFreeTrack, Bind([this] { OnRewardFinished(); }));
}

void UITaskPassedView::OnClickPayItem(int level) {
    if (!UIUtils::IsOverClickInterval()) return;
    const auto finished = Bind([this] { OnRewardFinished(); });
    if (seasonPay) return APIMgr::Instance().getPassReward(level, kPaidTrack, finished);
    // The level is not remembered through the purchase. Afterwards the page reloads with the pass,
    // and the player claims the reward with another click.
    ContextMgr::Instance().Open<UIBuyPassContext>(finished);
}

void UITaskPassedView::OnRewardFinished() {
    // Comes first, since filling rows reads both `alldata` and `seasonPay`.
    LoadLevels();
    mListView->SetCount(static_cast<int>(alldata.size()), false);
    SortItemByItemIndex();
    SetBasicInfo();
}

}  // namespace Yoln
