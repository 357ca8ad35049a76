/*
 * Shows pooled toasts in one of two modes. Without moveUp they queue: the front one fades in,
 * holds and fades out, each tween's completion starting the next stage, and HideItem then starts
 * the toast behind it. With moveUp they stack in slots, and each slides, stays and leaves on its
 * own tweens. In both modes toptips lists a toast from AddItem until PutAway returns it to its
 * pool.
 */
#include "ui/toasts/ToptipManager.h"

#include <algorithm>

#include "battle/BattleSimulator.h"
#include "core/localize/i18n.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rects.h"
#include "engine/ui/Text.h"
#include "ui/root/UiDefines.h"
#include "ui/screens/BaseView.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {

namespace {

const Vec2 kPositionOutsideBattle(0, -250);

constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 4;

constexpr int kLastSlot = 3;
constexpr float kAppearSeconds = 0.15f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kStaySeconds = 3;
constexpr float kLeaveFadeSeconds = 2;
constexpr float kLeaveSlideSeconds = 0.5f;

/// Between a toast and the panel of a dialog, in the toasts' units.
constexpr float kPanelGap = 24;

/// Adds what the node and those under it draw: a panel's ribbon may stand out of it.
void AddDrawn(const Canvas& canvas, const Node& node, Rect& bounds) {
    const auto* graphic = node.TryGet<Graphic>();
    // A disabled graphic adds nothing itself, but its active children are still visited.
    if (graphic && graphic->IsEnabled()) bounds = Union(bounds, canvas.ScreenRect(node));
    for (const Ref<Node>& child : node.Children()) {
        if (child->IsActive()) AddDrawn(canvas, *child, bounds);
    }
}

/// The screen part that the panel of the front-most screen covers, for a dialog: the screens that float over the
/// others keep their controls on a child "Panel".
std::optional<Rect> FrontPanel() {
    if (!ContextMgr::HaveInstance()) return std::nullopt;
    const Ref<BaseView> front = ContextMgr::Instance().FrontView();
    if (!front || !front->Owner().IsActiveInHierarchy()) return std::nullopt;
    const Ref<Node> panel = front->Owner().Find("Panel");
    if (!panel || !panel->IsActiveInHierarchy()) return std::nullopt;
    const Ref<Canvas> canvas = panel->FindInParents<Canvas>();
    if (!canvas) return std::nullopt;
    Rect drawn = canvas->ScreenRect(*panel);
    AddDrawn(*canvas, *panel, drawn);
    return drawn;
}

}  // namespace

void ToptipManager::Describe(Fields<ToptipManager>& fields) {
    fields.Add("ShowPosY", &ToptipManager::ShowPosY)
        .Add("Space", &ToptipManager::Space)
        .Add("Moveout", &ToptipManager::Moveout)
        .Add("moveUp", &ToptipManager::moveUp)
        .Add("replace", &ToptipManager::replace)
        .Add("root", &ToptipManager::root)
        .Add("_poolsMap", &ToptipManager::_poolsMap);
}

void ToptipManager::OnCreate() {
    MonoSingleton::OnCreate();
    if (!root) root = Owner();
    Owner().Get<Canvas>().worldCamera = UiDefines::Instance().ViewCamera();
}

void ToptipManager::OnStart() {
    RestartRoutine(KeepClearOfDialogs(), "KeepClearOfDialogs");
}

Routine ToptipManager::KeepClearOfDialogs() {
    while (true) {
        // After the frame's screens have opened, closed and laid themselves out.
        co_await EndOfFrame();
        // In the queue only the front toast is visible, so only that one needs to move.
        if (!moveUp && !toptips.empty() && toptips.front()) KeepClear(*toptips.front());
    }
}

void ToptipManager::KeepClear(Toptip& item) const {
    Node& toast = item.Owner();
    // Each frame starts from the original place, so shifts do not add up and the toast returns
    // once the dialog has gone.
    toast.SetAnchoredPosition(item.placed);
    const std::optional<Rect> panel = FrontPanel();
    if (!panel || toast.Size().y <= 0) return;
    const Canvas& canvas = Owner().Get<Canvas>();
    const Rect at = canvas.ScreenRect(toast);
    if (!Overlap(at, *panel)) return;
    const Rect screen = canvas.ScreenRect(Owner());
    // Screen distance for one toast unit. A toast 100 units high that covers 150 on screen gives
    // 1.5, so the gap of 24 becomes 36 and a shift of 90 on screen is 60 units.
    const float perUnit = at.Size().y / toast.Size().y;
    const float gap = kPanelGap * perUnit;
    // Above the panel, nearer where toasts are looked for, else below it. On a page that leaves room for neither, the
    // toast stays where it was put.
    const float up = panel->max.y + gap - at.min.y;
    const float down = panel->min.y - gap - at.max.y;
    // With a panel from 300 to 700, a gap of 36 and a toast from 500 to 650, up is 236 and the
    // toast's top would reach 886. That fits a screen 1080 high. On one 800 high, down is -386 and
    // the toast lands between 114 and 264.
    if (at.max.y + up <= screen.max.y) {
        toast.SetAnchoredPosition(item.placed + Vec2(0, up / perUnit));
    } else if (at.min.y + down >= screen.min.y) {
        toast.SetAnchoredPosition(item.placed + Vec2(0, down / perUnit));
    }
}

bool ToptipManager::IsPopupShown() {
    return ContextMgr::HaveInstance() && ContextMgr::Instance().ViewInOpenedList(UiType::UIStatView);
}

bool ToptipManager::Covers(const Rect& onScreen) {
    if (!HaveInstance()) return false;
    const Canvas& canvas = Instance().Owner().Get<Canvas>();
    return std::ranges::any_of(Instance().toptips, [&](const Ref<Toptip>& item) {
        // Waiting toasts are active too, but their alpha of 0 keeps them from counting.
        return item && item->Owner().IsActiveInHierarchy() && item->canvasGroup->Alpha() > 0 &&
               Overlap(canvas.ScreenRect(item->Owner()), onScreen);
    });
}

Ref<Toptip> ToptipManager::AddAlert(const std::string& message, const std::string& tipId) {
    return AddText(message, "ToptipHurt", tipId);
}

Ref<Toptip> ToptipManager::AddMessage(const std::string& message, const std::string& tipId) {
    return AddText(message, "Toptip", tipId);
}

void ToptipManager::AddRequestFailed() {
    AddAlert(i18n::_("request_failed"));
}

Ref<Toptip> ToptipManager::AddText(const std::string& message, const std::string& pool, const std::string& tipId,
                                   Toptip::ShowAction onShowAction, std::any tagData) {
    // Callers must expect null: for an empty text, without a manager, or while UIStatView is open.
    if (message.empty() || !HaveInstance() || IsPopupShown()) return nullptr;
    const Ref<Toptip> item = Instance().AddItem(std::move(onShowAction), std::move(tagData), pool, tipId);
    item->label->SetText(message);
    item->label->SetColor(Color::White());
    return item;
}

Ref<Toptip> ToptipManager::AddItem(Toptip::ShowAction onShowAction, std::any tagData, const std::string& itemName,
                                   const std::string& tipId) {
    if (itemName.empty()) return nullptr;
    std::erase_if(toptips, [](Ref<Toptip> listed) { return !listed; });
    // Goes backwards because HideItem removes entries. The front toast is left out;
    // OnShowAnimation deals with it when it is alone.
    for (auto i = std::ssize(toptips) - 1; i > 0 && !tipId.empty(); --i) {
        if (toptips[i]->tipId == tipId) HideItem(toptips[i]);
    }

    auto& item = _poolsMap.Get(itemName).Get<Toptip>();
    item.TagData = std::move(tagData);
    item.tipId = tipId;
    item.OnShowAction = std::move(onShowAction);
    const bool inBattle = BattleSimulator::HaveInstance() && BattleSimulator::Instance().RoomSize != 0;
    item.placed = inBattle ? item.home : kPositionOutsideBattle;
    // A pooled toast still has the position of its last show, so it is placed anew each time.
    item.Owner().SetAnchoredPosition(item.placed);
    if (moveUp) {
        OnShow(item);
    } else {
        OnShowAnimation(item);
    }
    return item;
}

void ToptipManager::HideItem(Ref<Toptip> item) {
    // A caller may hold a toast that has already gone back to its pool, and releasing it again
    // would throw.
    if (!item || std::ranges::count(toptips, item) == 0) return;
    PutAway(*item);
    if (!moveUp) OnStartShowAnimation(kWaiting);
}

void ToptipManager::HideAll() {
    if (!HaveInstance()) return;
    std::vector<Ref<Toptip>>& listed = Instance().toptips;
    // Uses PutAway and not HideItem, which would start the next queued toast between removals.
    std::erase_if(listed, [](Ref<Toptip> item) { return !item; });
    while (!listed.empty()) Instance().PutAway(*listed.back());
}

void ToptipManager::PutAway(Toptip& item) {
    std::erase(toptips, Ref<Toptip>(item));
    // Must precede the release: a leftover completion could otherwise put away a toast that is
    // already in its pool or showing again.
    item.StopAnimations();
    item.position = 0;
    _poolsMap.Release(item.Owner());
}

void ToptipManager::OnTweenKillAll() {
    if (!HaveInstance()) return;
    ToptipManager& manager = Instance();
    std::erase_if(manager.toptips, [](Ref<Toptip> listed) { return !listed; });
    // With the tweens gone, no completion would ever move the toasts on. The queue runs the front
    // toast's current stage again from its beginning, so an interrupted hold lasts its full four
    // seconds.
    if (!manager.moveUp) {
        if (!manager.toptips.empty()) manager.OnStartShowAnimation(manager.toptips.front()->position);
        return;
    }
    for (const Ref<Toptip>& item : manager.toptips) {
        // Leave ignores a toast that is marked as leaving, so the mark has to go before its tweens
        // can be set up again.
        item->leaving = false;
        manager.Leave(*item);
    }
}

void ToptipManager::OnShowAnimation(Toptip& item) {
    // A lone toast with the same id is replaced at once. HideItem then finds the queue empty and
    // starts nothing; the new toast is started below.
    if (toptips.size() == 1 && !item.tipId.empty() && toptips.front()->tipId == item.tipId) HideItem(toptips.front());
    item.canvasGroup->SetAlpha(0);
    // A toast that is still waiting, unseen, must not take taps.
    item.canvasGroup->blocksRaycasts = false;
    toptips.emplace_back(item);
    OnStartShowAnimation(kWaiting);
}

void ToptipManager::OnStartShowAnimation(int newPosition) {
    if (toptips.empty() || !toptips.front()) return;
    const Ref<Toptip> shown = toptips.front();
    int stage = std::max<int>(newPosition, kFadingIn);
    // An earlier stage is asked for when a toast is added or one behind the front is hidden.
    // Without replace the front toast just runs its course. With it, the front toast fades out
    // early if others wait, or fades in again if it is alone.
    if (stage < shown->position) {
        if (!replace || (toptips.size() > 1 && shown->position == kFadingOut)) return;
        if (toptips.size() > 1) stage = kFadingOut;
    }
    shown->position = stage;
    CanvasGroup& group = *shown->canvasGroup;
    group.blocksRaycasts = true;
    // The previous stage's tween would compete for the alpha and advance the toast on its own.
    Tweens::Kill(group);

    if (stage == kFadingIn) {
        group.SetAlpha(0);
        if (auto* animation = shown->Owner().TryGet<TweenPlayer>()) animation->Restart();
        Tweens::Fade(group, 1, kFadeSeconds).OnComplete([this, shown] {
            // The hold starts before the handler runs, so a handler that hides this toast stops
            // the hold as well.
            OnStartShowAnimation(kHolding);
            shown->Show();
        });
    } else if (stage == kHolding) {
        Sequence(group).AppendInterval(kHoldSeconds).OnComplete([this] { OnStartShowAnimation(kFadingOut); });
    } else {
        Tweens::Fade(group, 0, kFadeSeconds).OnComplete([this, shown] { HideItem(shown); });
    }
}

void ToptipManager::OnShow(Toptip& item) {
    // After a toast in slot 1 the new one takes slot 2. After one in slot 3, wanted is 4: the new
    // toast gets slot 3 and the others move up. A last toast that is already sliding out has -1,
    // so the new one starts at slot 0.
    const int wanted = toptips.empty() ? 0 : toptips.back()->position + 1;
    item.position = std::clamp(wanted, 0, kLastSlot);
    const float x = _poolsMap.GetPool("Toptip")->prefab->AnchoredPosition().x;
    // Starts half a slot low and slides up. With ShowPosY -100, Space 10 and a height of 60, slot
    // 2 starts at -275 and ends at -240.
    const float slots = static_cast<float>(item.position) + 0.5f;
    item.Owner().SetAnchoredPosition({x, ShowPosY - (Space + item.getHeight()) * slots});
    item.Owner().SetLocalScale({1, 0, 1});
    item.canvasGroup->SetAlpha(0);
    Tweens::Fade(*item.canvasGroup, 1, kAppearSeconds);
    SlideToSlot(item);
    if (wanted > kLastSlot) {
        for (const Ref<Toptip>& listed : toptips) MoveUpOneSlot(*listed);
    }
    // Listed last, so the loop above moves only the older toasts.
    toptips.emplace_back(item);
}

void ToptipManager::SlideToSlot(Toptip& item) {
    const float y = ShowPosY - (Space + item.getHeight()) * static_cast<float>(item.position);
    Tweens::MoveAnchoredAxis(item.Owner(), 1, y, kSlideSeconds).OnComplete([this, sliding = Ref(item)] {
        Leave(*sliding);
    });
}

void ToptipManager::MoveUpOneSlot(Toptip& item) {
    // From slot 0 the toast leaves; if it is already on its way out, Leave lets that go on.
    if (--item.position < 0) return Leave(item);
    // Also clears the leaving mark, so the toast gets a new stay of three seconds after the slide.
    item.StopAnimations();
    item.Owner().SetLocalScale(1);
    item.canvasGroup->SetAlpha(1);
    SlideToSlot(item);
}

void ToptipManager::Leave(Toptip& item) {
    if (item.leaving) return;
    item.StopAnimations();
    item.leaving = true;
    item.Owner().SetLocalScale(1);
    const Ref<Toptip> leaver = item;
    // The slot counts as taken during the stay and is given up only when the slide begins. The
    // slide ends after 3.5 seconds and the fade after 5, so it is the fade that returns the toast.
    Tweens::MoveAnchoredAxis(item.Owner(), 1, ShowPosY + Moveout, kLeaveSlideSeconds)
        .SetDelay(kStaySeconds)
        .OnStart([leaver] { leaver->position = -1; });
    Tweens::Fade(*item.canvasGroup, 0, kLeaveFadeSeconds).SetDelay(kStaySeconds).OnComplete([this, leaver] {
        PutAway(*leaver);
    });
}

}  // namespace Yoln
