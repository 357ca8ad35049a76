/*
 * Runs the chest screen from the falling box to the cards. Enter resets the state for a different
 * chest, loads or restarts the 3D box and asks the server for contents that are not there yet.
 * Each accepted tap then raises clickCount, which the labels follow at once, while DrawBoxActions
 * applies the draws to the box a little later and keeps its own place in actionIndex. The tap
 * after the last lightning opens the chest and sets clickCount to kOpened, which blocks further
 * taps and leads to showBoxResult.
 */
#include "home/box/UIOpenBoxView.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Item.h"
#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "core/sound/SoundManager.h"
#include "core/util/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/box/BoxComponent.h"
#include "home/box/BoxHost.h"
#include "home/box/UIHomeLostWinView.h"
#include "net/account/DataMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

/// By quality.
constexpr std::array kChestItems{Item::CommonChest, Item::RareChest, Item::EpicChest, Item::legendaryChest};
/// `clickCount` once the chest is open.
constexpr int kOpened = 100;
constexpr int kMostAnimatedTaps = 10;
/// No chest has anything like as many; a reply that claims more is not believed.
constexpr int kMostLightnings = 40;
// Taps that follow sooner than this are dropped.
constexpr double kTapInterval = 0.25;
constexpr double kDrawDelay = 0.5;
constexpr double kDropSeconds = 1;
constexpr std::string_view kDrawCall = "DrawBoxActions";

/// "aN" adds N to the count of every item, "q" raises the quality and adds an item, and "n" does nothing.
bool Multiplies(const std::string& draw) {
    return draw.starts_with('a');
}

bool RaisesQuality(const std::string& draw) {
    return draw.starts_with('q');
}

// "a2" reads "+2", "q" reads "up", and everything else stays blank.
std::string Reading(const std::string& draw) {
    return Multiplies(draw) ? "+" + draw.substr(1) : RaisesQuality(draw) ? "up" : "";
}

}  // namespace

void UIOpenBoxView::Describe(Fields<UIOpenBoxView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_rawImage", &UIOpenBoxView::m_rawImage)
        .Add("m_imageButton", &UIOpenBoxView::m_imageButton)
        .Add("btnObject", &UIOpenBoxView::btnObject)
        .Add("btnConfirm", &UIOpenBoxView::btnConfirm)
        .Add("m_leave", &UIOpenBoxView::m_leave)
        .Add("m_Lightings", &UIOpenBoxView::m_Lightings)
        .Add("tips", &UIOpenBoxView::tips)
        .Add("items", &UIOpenBoxView::items)
        .Add("effect", &UIOpenBoxView::effect)
        .Add("title", &UIOpenBoxView::title)
        .Add("btnText", &UIOpenBoxView::btnText)
        .Add("btnTip", &UIOpenBoxView::btnTip)
        .Add("btnTipHero", &UIOpenBoxView::btnTipHero);
}

void UIOpenBoxView::OnCreate() {
    // Hidden until the box has loaded.
    m_rawImage->Owner().SetLocalScale(0);
    // Remembered because afterAnimation moves the title; Enter puts it back for the next chest.
    _titlePosition = title->Owner().AnchoredPosition();
    for (const auto& button : {m_imageButton, btnObject}) button->SetOnClick([this] { ImageButtonOnClick(); });
    // The press and the click of btnObject reach the same handler; when they come close together,
    // kTapInterval lets just one count.
    btnObject->SetOnPress([this](Node&) { ImageButtonOnClick(); });
    btnConfirm->SetOnClick([this] { onConfirmBoxBtnClick(); });
    m_leave->SetOnClick([this] {
        CloseSelf();
        GoHomeUnlessThere();
    });
}

void UIOpenBoxView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    const HomeBoxInfoVOPtr reward = ContextAs<UIOpenBoxContext>().boxInfo;
    const Ref<BoxComponent> box = m_rawImage->Box();
    // Compares pointers, not contents. The player's own chest is null each time, so entering it
    // again unopened keeps the strikes made so far.
    const bool anotherChest = std::exchange(_shownReward, reward) != reward;
    if (anotherChest) {
        clickCount = sizeLevel = actionIndex = 0;
        // A drop or draw still pending for the former chest would otherwise act on the new one.
        CancelAllCalls();
    } else if (box && clickCount >= kOpened) {
        // Entered again while open: the result stays, or comes back if an exit took it away.
        if (!btnConfirm->Owner().IsActive()) showBoxResult();
        return;
    }

    btnConfirm->Owner().SetActive(false);
    effect->SetActive(false);
    title->Owner().SetActive(true);
    title->Owner().SetAnchoredPosition(_titlePosition);
    Owner().Child("Image").SetActive(true);
    SetviewBoxDraws();
    if (!box) {
        CreateBox3D();
    } else if (anotherChest) {
        box->Reset();
        StartBox(*box);
    }
    // Asks just for the player's own chest, and only when it has neither items nor draws.
    if (!reward && !Chest().HaveItemInBox() && !Chest().IsBoxDraws()) RequestContents();
}

void UIOpenBoxView::Exit(const ContextPtr& context) {
    UnlistenAll(*this);
    if (const auto box = m_rawImage->Box()) box->Reset();
    // Enter takes the hidden button as the sign that an opened chest must show its result again.
    btnConfirm->Owner().SetActive(false);
    OneShotView::Exit(context);
}

// Looks the chest up on each call, so contents that arrive later are seen, and gives an empty one
// instead of null.
const HomeBoxInfoVO& UIOpenBoxView::Chest() const {
    static const HomeBoxInfoVO none;
    const HomeBoxInfoVOPtr& chest =
        IsReward() ? ContextAs<UIOpenBoxContext>().boxInfo : DataMgr::Instance().homeBoxInfo;
    return chest ? *chest : none;
}

int UIOpenBoxView::StartingQuality() const {
    const auto& origin = ContextAs<UIOpenBoxContext>().fromBox;
    const auto item = origin ? std::ranges::find(kChestItems, origin->Id) : kChestItems.end();
    // The position in kChestItems is the quality: a rare chest gives 1, while no origin or an item
    // not listed gives 0.
    return item == kChestItems.end() ? 0 : static_cast<int>(item - kChestItems.begin());
}

// Gives the total and how many of them are plain; the rest are marked "ex". Five draws with two
// extra give 5 and 3, so indexes 3 and 4 carry the mark. While the account still has lightnings,
// or no draws have come, the numbers come from the battle record instead. The cap keeps the total
// well below kOpened.
UIOpenBoxView::Lightnings UIOpenBoxView::CountLightnings() const {
    const int draws = std::min(static_cast<int>(Chest().boxDraws.size()), kMostLightnings);
    if (IsReward()) return {draws, draws};
    const HomeBattleVO& standing = *DataMgr::Instance().battleInfo;
    if (standing.lightning == 0 && draws > 0) return {draws, draws - standing.GetOpenBoxExLighting()};
    return {std::clamp(standing.GetOpenBoxLighting(), 0, kMostLightnings), standing.lightning};
}

void UIOpenBoxView::RequestContents() {
    // Listens before asking, so that the answer cannot be missed. Updates without items are
    // ignored and the listening goes on.
    Listen(EventConst::UpdateUserBoxInfo, *this, [this] {
        if (!Chest().HaveItemInBox()) return;
        UnlistenAll(*this);
        SetviewBoxDraws();
    });
    DataMgr::Instance().OpenBox(0);
}

void UIOpenBoxView::CreateBox3D() {
    ShowControls(false);
    SoundManager::Instance().PlayMusic("box_bg");
    m_rawImage->Create(Bind([this](BoxComponent& box) { StartBox(box); }));
}

void UIOpenBoxView::StartBox(BoxComponent& box) {
    bgLevel = StartingQuality();
    SetTitleForBoxBgLevel();
    // With contents but no draws there is nothing to strike, so the result comes at once, without
    // the drop.
    if ((IsReward() || Chest().HaveItemInBox()) && !Chest().IsBoxDraws()) {
        clickCount = kOpened;
        return showBoxResult();
    }
    box.ChangeBoxTexture(bgLevel);
    box.ZoomTo(sizeLevel);
    box.Down();
    CallLater(
        kDropSeconds, [this] { OnAfterBoxShow(); }, "OnAfterBoxShow");
}

void UIOpenBoxView::OnAfterBoxShow() {
    // m_imageButton is not among the hidden controls, so the chest can be opened during the drop;
    // the controls must not come back over its result.
    if (clickCount >= kOpened) return;
    // Comes before SetviewBoxDraws, because UpdateTip reads whether btnObject is active and hides
    // the tip when no strikes are left.
    ShowControls(true);
    SetviewBoxDraws();
}

void UIOpenBoxView::ShowControls(bool shown) {
    for (const Ref<Node>& group : {tips, m_Lightings, items, Ref(btnObject->Owner())}) group->SetActive(shown);
    // Leaving is possible only until the contents are there.
    m_leave->Owner().SetActive(shown && !Chest().HaveItemInBox());
}

void UIOpenBoxView::SetTitleForBoxBgLevel() {
    if (const Item* chest = ConfigMgr::Instance().Get<Item>(kChestItems.at(bgLevel))) {
        UIUtils::SetShadowText(*title, chest->Name());
    }
}

void UIOpenBoxView::SetviewBoxDraws() {
    const Lightnings lightnings = CountLightnings();
    UpdateItems();
    UpdateLightings(lightnings);
    UpdateTip(lightnings.total);
    if (Chest().HaveItemInBox()) m_leave->Owner().SetActive(false);
}

void UIOpenBoxView::UpdateLightings(Lightnings lightnings) {
    const Draws& draws = Chest().boxDraws;
    GameObjectUtils::FillChildren(*m_Lightings, lightnings.total, [&](int index, Node& lightning) {
        const bool spent = index < clickCount;
        auto& icon = lightning.Get<Image>("icon");
        // The icon may still be grey from an earlier filling.
        icon.SetMaterial(nullptr);
        if (spent) UIUtils::SetUIGray(icon);
        lightning.Child("ex").SetActive(index >= lightnings.plain);
        // Taps can run ahead of the draws while the server's answer is on its way; the size check
        // keeps `index` inside them and also blanks the readings once clickCount is kOpened.
        lightning.Get<Text>("act").SetLiteral(spent && clickCount <= std::ssize(draws) ? Reading(draws[index]) : "");
    });
}

void UIOpenBoxView::UpdateTip(int lightTotal) {
    const bool striking = clickCount < lightTotal;
    tips->SetActive(striking && btnObject->Owner().IsActive());
    btnText->SetText(striking ? "激 活" : "打开宝箱");
    std::int64_t cards = 0;
    for (const BoxItem& item : Chest().boxItems) cards += ToItem(item).Count;
    btnTip->SetText(striking ? fmt::format("可对宝箱升级{0}次", lightTotal - clickCount)
                             : fmt::format("获得卡片x{0}", cards));
}

void UIOpenBoxView::UpdateItems() {
    // Until the server has turned the own chest's lightnings into draws, the draws that it holds are not being struck.
    static const Draws none;
    const bool struck = IsReward() || DataMgr::Instance().battleInfo->lightning == 0;
    const Draws& draws = struck ? Chest().boxDraws : none;
    // Splits the draws into those struck and those still hidden; the minimum stops at the end when
    // there are more taps than draws. For draws q, a2, q after two taps, one q is hidden.
    const auto hidden = draws.begin() + std::min<std::ptrdiff_t>(clickCount, std::ssize(draws));
    // Starts at 1 and adds up: in that example a2 gives "x 3". A number that cannot be parsed adds
    // nothing.
    std::int64_t multiplier = 1;
    for (const std::string& draw : std::ranges::subrange(draws.begin(), hidden)) {
        if (Multiplies(draw)) multiplier += ParseInt(draw.substr(1)).value_or(0);
    }
    // Each hidden q holds back one item, so 4 items show 3 slots there and the player is not told
    // early.
    const auto slots =
        draws.empty() ? 0 : std::ssize(Chest().boxItems) - std::count_if(hidden, draws.end(), RaisesQuality);
    GameObjectUtils::FillChildren(*items, static_cast<int>(slots), [multiplier](int, Node& slot) {
        slot.Get<Text>("ex").SetText(fmt::format("x {}", multiplier));
    });

    // Upgrades left to the best quality: from quality 0 with one q struck, 3 - 0 - 1 = 2. At 0 the
    // prefix is dropped.
    const auto toGo =
        BoxComponent::kBestQuality - StartingQuality() - std::count_if(draws.begin(), hidden, RaisesQuality);
    btnTipHero->SetText((toGo > 0 ? fmt::format("<color=#FFC94A>{0}</color>次UP", toGo) : "") + "必中英雄碎片");
}

void UIOpenBoxView::ImageButtonOnClick() {
    const Ref<BoxComponent> box = m_rawImage->Box();
    if (!box || clickCount >= kOpened || Time::Now() - clickTime < kTapInterval) return;
    clickTime = Time::Now();
    const int total = CountLightnings().total;
    // Strikes play while the contents are on their way, but an empty chest is not opened: it asks again instead.
    if (clickCount >= total && !Chest().HaveItemInBox()) return RequestContents();

    // With three lightnings, taps one to three strike and the fourth opens.
    if (++clickCount > total) {
        // The pending draw and the box's routines are stopped before Open, since a delayed shake
        // would otherwise set its state after the opening.
        CancelCalls(kDrawCall);
        box->StopRoutines();
        box->Open();
        clickCount = kOpened;
        return showBoxResult();
    }
    // Drawn after the count has gone up, so the struck lightning turns grey at once; the box
    // itself follows kDrawDelay later.
    SetviewBoxDraws();
    box->Hit();
    CallLater(
        kDrawDelay, [this] { DrawBoxActions(); }, kDrawCall);
    DrawBoxActionsSounds();
}

// Null after more than kMostAnimatedTaps taps, when the draws acted out have overtaken the taps,
// or when no further draw is there, as before the contents arrive. The sounds only look at the
// draw; DrawBoxActions moves on.
const std::string* UIOpenBoxView::NextDraw() const {
    const Draws& draws = Chest().boxDraws;
    const bool due = clickCount <= kMostAnimatedTaps && actionIndex <= clickCount && actionIndex < std::ssize(draws);
    return due ? &draws[actionIndex] : nullptr;
}

void UIOpenBoxView::DrawBoxActionsSounds() const {
    const std::string* draw = NextDraw();
    if (!draw) return;
    if (RaisesQuality(*draw)) SoundManager::Instance().PlaySound("box_add");
    if (Multiplies(*draw) || draw->starts_with('n')) SoundManager::Instance().PlaySound("box_level_up");
}

void UIOpenBoxView::DrawBoxActions() {
    const std::string* draw = NextDraw();
    if (!draw) return;
    ++actionIndex;
    if (Multiplies(*draw)) m_rawImage->Box()->ZoomTo(++sizeLevel);
    if (!RaisesQuality(*draw)) return;
    // The cap also keeps the index valid for kChestItems.at, which throws beyond the last entry.
    bgLevel = std::min(bgLevel + 1, BoxComponent::kBestQuality);
    m_rawImage->Box()->ChangeBoxTexture(bgLevel);
    SetTitleForBoxBgLevel();
}

void UIOpenBoxView::showBoxResult() {
    // Restarted by name, so a second call does not show the cards twice. The lines below clear the
    // screen until the routine puts the title back.
    RestartRoutine(afterAnimation(), "afterAnimation");
    ShowControls(false);
    Owner().Child("Image").SetActive(false);
    title->Owner().SetActive(false);
}

Routine UIOpenBoxView::afterAnimation() {
    co_await Seconds(0.1);
    // Matches Place, which starts a second row at three cards; with two rows the button and the
    // title move to make room.
    const bool oneRow = Chest().boxItems.size() < 3;
    m_rawImage->Box()->ShowResult3D(Chest().boxItems);
    effect->SetActive(true);
    btnConfirm->Owner().SetActive(true);
    btnConfirm->Owner().SetAnchoredPosition({0, oneRow ? 410 : 200});
    title->Owner().SetActive(true);
    title->Owner().SetAnchoredPosition({0, oneRow ? -600 : -320});
    UIUtils::SetShadowText(*title, "恭喜获得");
}

void UIOpenBoxView::onConfirmBoxBtnClick() {
    // A reward is not the account's own chest, so it is not confirmed there.
    if (!IsReward()) DataMgr::Instance().ConfirmBox();
    CloseSelf();
    GoHomeUnlessThere();
}

}  // namespace Yoln
