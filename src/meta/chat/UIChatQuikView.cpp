/*
 * Shows a list of texts in one popup panel, filled either from the phrase context or from the menu
 * context. On entry the width is reset, the entries are filled, a menu's own hooks run, and the
 * panel is placed last, because placing measures the finished list. A press on an entry goes to
 * the callback of the context and closes the view; a press outside only closes it, and tells a
 * phrase context with an empty text.
 */
#include "meta/chat/UIChatQuikView.h"

#include "engine/host/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "meta/chat/ChatHub.h"
#include "ui/root/UiDefines.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr float kMargin = 20;

}  // namespace

void UIChatQuikView::Describe(Fields<UIChatQuikView>& fields) {
    fields.Inherit<BaseView>().Add("panel", &UIChatQuikView::panel);
}

void UIChatQuikView::OnCreate() {
    // Kept because a menu's `onResizePanel` may change the width, which the next entry has to
    // undo.
    rawwidth = panel->Size().x;
}

void UIChatQuikView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    SetWidth(rawwidth);
    if (const auto phrases = std::dynamic_pointer_cast<UIChatQuikViewContext>(context)) {
        Fill(ChatHub::GetQuikMsgList());
        MoveBeside(phrases->refRectTran);
    } else if (const auto menu = std::dynamic_pointer_cast<UIMenuContext>(context)) {
        Fill(menu->contents);
        // After `Fill`, so that the children exist and the hook can replace what was written into
        // them.
        for (int i = 0; menu->OnRenderMunuText && i < std::ssize(dataArr); ++i) {
            menu->OnRenderMunuText(i, panel->Child(i).Get<Text>("Text"));
        }
        if (menu->onResizePanel) menu->onResizePanel(*this);
        MoveBeside(menu->refRectTran);
    } else {
        Fill({});
    }
}

void UIChatQuikView::SetWidth(float width) {
    panel->SetSize({width, panel->Size().y});
}

void UIChatQuikView::Fill(std::vector<std::string> entries) {
    dataArr = std::move(entries);
    const int count = static_cast<int>(dataArr.size());
    GameObjectUtils::FillChildren(*panel, count, [&](int index, Node& entry) {
        entry.Get<Text>("Text").SetText(dataArr[index]);
        // Every entry but the last shows its "Image": of three, those at index 0 and 1.
        entry.Child("Image").SetActive(index + 1 < count);
        ButtonObject::Get(entry).SetOnClick([this, index] { Choose(index); });
    });
}

void UIChatQuikView::MoveBeside(Ref<Node> button) {
    if (!button) return;
    // Without this, the size read below could still be that of the earlier entries.
    RebuildLayout(*panel);
    const Node& root = UiDefines::Instance().ViewsRoot();
    panel->SetAnchoredPosition(PlaceBeside(button->RectIn(root), panel->Size(), root.LocalRect()));
}

Vec2 UIChatQuikView::PlaceBeside(const Rect& button, Vec2 size, const Rect& screen) {
    Vec2 centre = button.Center();
    const float step = (size.y + button.Size().y) / 2 + kMargin;
    // Above the middle the list goes below the button, otherwise above it. A list 300 high and a
    // button 60 high give a step of 180 + 20 = 200, so a button centred at y 250 gets a list
    // centred at 50.
    centre.y += centre.y > 0 ? -step : step;
    const Vec2 reach = size / 2.0f + kMargin;
    // The upper bound is applied last, so a list too large for the screen keeps its margin at the
    // maximum edges.
    return glm::min(glm::max(centre, screen.min + reach), screen.max - reach);
}

void UIChatQuikView::Choose(int index) {
    if (const auto menu = std::dynamic_pointer_cast<UIMenuContext>(Context)) {
        if (menu->OnItemSelect) menu->OnItemSelect(index);
    } else if (const auto select = ContextAs<UIChatQuikViewContext>().OnItemSelect) {
        select(dataArr.at(index));
    }
    CloseSelf();
}

// Late, so that an input field which loses its focus to the same press still finds the list open.
void UIChatQuikView::LateUpdate() {
    const Canvas& canvas = UiDefines::Instance().ViewCanvas();
    if (!Input::PointerHeld() || canvas.ContainsScreenPoint(*panel, Input::PointerPosition())) return;
    // Taken before closing, so that the callback can still be reached afterwards.
    const auto phrases = std::dynamic_pointer_cast<UIChatQuikViewContext>(Context);
    CloseSelf();
    if (phrases && phrases->OnItemSelect) phrases->OnItemSelect({});
}

}  // namespace Yoln
