/*
 * Fills one card of the main line and draws the line that joins it to the next. TemplateOf picks
 * the row template from the step's record, and Show then fills the fields that this template has,
 * by testing the same kinds of step. SetExpLineUpAndBubble is a separate pass, because the line's
 * length depends on the height of the neighbouring card. The account's points, read through
 * PointsBeyond, decide how far the line is filled and where the bubble sits on it.
 */
#include "meta/tasks/ItemTask.h"

#include <array>

#include "core/config/ConfigMgr.h"
#include "core/config/records/Genre.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Item.h"
#include "core/config/records/MainLineExt.h"
#include "core/config/records/MainLineTask.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/Widgets.h"
#include "meta/tasks/TaskWidgets.h"
#include "net/account/DataMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

namespace {

// Sizes 0 to 10 are written as Chinese numerals and others as digits. From size 8 on, the genres
// are added if there are more of them than the size: size 8 with 10 genres gives "八人对战 流派8/10",
// while size 4 gives "四人对战" alone.
std::string RoomText(const MainLineExt& room) {
    constexpr std::array kNumerals{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    constexpr int kLargeRoom = 8;
    const bool hasNumeral = room.Size >= 0 && room.Size < std::ssize(kNumerals);
    std::string text = fmt::format("{0}人对战", hasNumeral ? kNumerals[room.Size] : std::to_string(room.Size));
    const auto genres = std::ssize(room.Genres());
    if (room.Size >= kLargeRoom && genres > room.Size) text += fmt::format(" 流派{0}/{1}", room.Size, genres);
    return text;
}

}  // namespace

void ItemTask::Describe(Fields<ItemTask>& fields) {
    fields.Add("lineUP", &ItemTask::lineUP)
        .Add("lbMainExp", &ItemTask::lbMainExp)
        .Add("lbIndex", &ItemTask::lbIndex)
        .Add("iconBg", &ItemTask::iconBg)
        .Add("icon", &ItemTask::icon)
        .Add("lbName", &ItemTask::lbName)
        .Add("gens", &ItemTask::gens)
        .Add("lbCount", &ItemTask::lbCount)
        .Add("received", &ItemTask::received)
        .Add("lbRtMainExp", &ItemTask::lbRtMainExp)
        .Add("heroIcon", &ItemTask::heroIcon)
        .Add("sceneMini", &ItemTask::sceneMini);
}

// A step without a record gets the empty template and must not reach Show, which dereferences the
// record. A new template here needs a matching branch there.
std::string_view ItemTask::TemplateOf(const MainLineTaskVO& step) {
    if (!step.conf) return "ItemEmpty";
    if (step.conf->IsUnlock()) return "ItemScene";
    if (step.conf->IsItemBountyFunction()) return "ItemBounty";
    return step.conf->IsDuanWeiFunction() || step.conf->IsSeasonleagueFunction() ? "ItemSquard" : "ItemTask";
}

// The last step is not a frontier even when reached, as it has no next step.
bool ItemTask::IsFrontier(const MainLineTaskVO& step) {
    return step.canReceive && step.NextTaskVO && !step.NextTaskVO->canReceive;
}

// With 1300 points on the account and a step total of 1000 this is 300; it is negative for a step
// whose total is not reached yet.
std::int64_t ItemTask::PointsBeyond(const MainLineTaskVO& step) {
    return DataMgr::Instance().userInfo()->points - step.totalPoints;
}

Node& ItemTask::Bubble() const {
    return *lbRtMainExp->Owner().Parent();
}

void ItemTask::Show(const MainLineTaskVO& step) {
    const MainLineTask& conf = *step.conf;
    lbIndex->SetText(conf.id);
    TaskWidgets::SetGray(lbIndex->Owner().Parent()->Get<Image>(), !step.canReceive);
    if (conf.IsUnlock()) {
        ShowRoom(conf);
    } else if (conf.IsDuanWeiFunction() || conf.IsSeasonleagueFunction()) {
        lbName->SetText(conf.IsDuanWeiFunction() ? "段位开启" : "小队联赛");
    } else if (!conf.IsItemBountyFunction()) {
        ShowReward(step);
    }
    received->SetActive(step.received);

    const MainLineTaskVOPtr previous = step.prevTaskVO.lock();
    // The points needed are shown only on the first step not yet reached: if steps 1 to 3 are
    // reached, step 4 shows them and step 5 does not. A step with no predecessor counts as
    // following a reached one.
    SetShown(!step.canReceive && (!previous || previous->canReceive), {lbMainExp});
    lbMainExp->SetText(std::to_string(conf.MainEXP()));
    GameObjectUtils::FillChildren(*gens, conf.Genre(), [](const std::string& id, Node& child) {
        if (const auto* genre = ConfigMgr::Instance().Get<Genre>(id))
            UIUtils::SetUISprite(child.Get<Image>(), genre->Icon);
    });
}

void ItemTask::ShowRoom(const MainLineTask& conf) {
    const auto* room = ConfigMgr::Instance().Get<MainLineExt>(conf.Unlock);
    lbName->SetText(room ? std::to_string(room->Size) : "");
    lbCount->SetText(room ? RoomText(*room) : "");
    if (conf.IsScene()) UIUtils::SetSprite(sceneMini, "Textures/SceneMini/" + conf.Scene, conf.Scene);
}

void ItemTask::ShowReward(const MainLineTaskVO& step) {
    const MainLineTask& conf = *step.conf;
    // The reward id is looked up in both tables, as it may name an item or a hero; either result
    // may be null.
    const auto* item = ConfigMgr::Instance().Get<Item>(conf.reward);
    const auto* hero = ConfigMgr::Instance().Get<Hero>(conf.reward);
    const Ref<Node> heroFrame = heroIcon->Owner().Parent();
    // Both pictures and the outline are reset first, so that nothing of an earlier step stays on a
    // card that is filled again.
    SetShown(false, {icon, heroFrame});
    TaskWidgets::OutlineChest(*icon, false);
    lbName->SetText(item ? item->Name() : conf.IsUnlockHero() ? "神秘英雄" : "");
    UIUtils::SetUISprite(iconBg, step.canReceive ? "bg_ml_blue" : "bg_ml_gray");

    // Which hero it is stays hidden until the reward is received; before that the step falls
    // through to the general hero picture below.
    if (hero && step.received) {
        UIUtils::SetSpriteFromAtlas(heroIcon, "HeroIcon", hero->Icon, heroFrame);
        return UIExtensions::SetText(*lbCount, "解锁 " + hero->Name(), 44);
    }
    UIExtensions::SetNumber(*lbCount, fmt::format("x{}", conf.IntValue()), 70);
    if (item) {
        TaskWidgets::SetItemIcon(*icon, *item);
        TaskWidgets::PlaceItemIcon(*icon, *item, {0, 0}, {0, 15});
    } else if (conf.IsUnlockHero()) {
        // The native size is that of the sprite, so it is taken in the callback and not straight
        // after the request.
        UIUtils::SetUISprite(icon, "yingxiong", {}, Bind([this] { icon->SetNativeSize(); }));
        // Undoes the place and the scale that PlaceItemIcon may have left, such as the half size
        // of a chest.
        icon->Owner().SetAnchoredPosition({0, 0});
        icon->Owner().SetLocalScale(1);
    }
}

void ItemTask::SetExpLineUpAndBubble(const MainLineTaskVO& step, float nextHeight) {
    constexpr float kLineWidth = 36;
    constexpr float kDiscRadius = 30;
    constexpr float kBubbleMargin = 10;

    Node& bubble = Bubble();
    bubble.SetActive(IsFrontier(step));
    SetShown(step.NextTaskVO != nullptr, {lineUP});
    // The last card has no line, and its bubble is already hidden, so nextHeight does not matter
    // for it.
    if (!step.NextTaskVO) return;

    // Half of each card's height, less a disc's radius at both ends: heights of 200 and 240 give
    // 220 - 60 = 160.
    const float length = (Owner().Size().y + nextHeight) / 2 - 2 * kDiscRadius;
    Node& line = lineUP->Owner();
    line.SetSizeDelta({kLineWidth, length});
    line.SetAnchoredPosition({line.AnchoredPosition().x, kDiscRadius});
    const auto gathered = static_cast<float>(PointsBeyond(step));
    const auto needed = static_cast<float>(step.NextTaskVO->points);
    // With 200 points gathered of 500 needed the line is 0.4 full. Fewer points than this step's
    // own total give 0, more than the next step needs give 1, and a next step that needs nothing
    // counts as full without a division by zero.
    const float fill = needed > 0 ? std::clamp(gathered / needed, 0.0f, 1.0f) : 1;
    lineUP->SetValue(fill);

    // The bubble hangs below its point on the upper half of the line, and stands above it on the lower.
    const bool hangs = fill > 0.5f;
    lbRtMainExp->SetText(std::to_string(PointsBeyond(step)));
    bubble.Child(0).SetActive(hangs);
    bubble.Child(1).SetActive(!hangs);
    // A pivot of 1 puts the bubble's top edge at the point, a pivot of 0 its bottom edge.
    bubble.SetPivot({bubble.Pivot().x, hangs ? 1 : 0});
    // On a line of 160 a fill of 0.4 gives 64 + 30 = 94, and a fill of 0 is held at 10 + 30 = 40.
    // std::clamp requires its lower bound not to exceed the upper one, so the line must be at
    // least 20 long.
    const float y = std::clamp(length * fill, kBubbleMargin, length - kBubbleMargin) + kDiscRadius;
    bubble.SetAnchoredPosition({bubble.AnchoredPosition().x, y});
}

}  // namespace Yoln
