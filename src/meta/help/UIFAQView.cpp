/*
 * Fills the help screen's scrolling content with one of two pages, the guide's outline or the list
 * of questions. A toggle that comes on leads to SetView, which restarts a routine that removes the
 * old blocks, waits for the next frame and then appends copies of the hidden models. Enter
 * dispatches evtUIHomeBattleView with false and Exit with true, so the two have to stay a pair.
 */
#include "meta/help/UIFAQView.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Faq.h"
#include "core/config/records/GongLue.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/page/HomeEvents.h"
#include "meta/help/HelpPages.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr int kPageModels = 2;

// The models are hidden, so a copy has to be switched on to be seen.
Node& AppendCopy(Node& parent, const Node& model) {
    Node& copy = Instantiate(model, parent);
    copy.SetActive(true);
    return copy;
}

void Write(Node& line, const std::string& text) {
    line.FindInChildren<Text>()->SetText(text);
}

/// Appends a node and its descendants to a block. Answers the list box that a following list line would continue.
Ref<Node> WriteOutline(Node& block, const GonglueData& node, Ref<Node> listBox = {}) {
    if (!node.part.empty()) Write(AppendCopy(block, block.Child("T0")), node.part);
    if (!node.title.empty()) Write(AppendCopy(block, block.Child("T1")), node.title);
    if (!node.content.empty()) Write(AppendCopy(block, block.Child("Text0")), node.content);

    // A level 3 node has nothing but its list text, so it may continue the box that is open. A
    // node of another level closes that box, and its own list text, if it has one, starts a new
    // one.
    const bool onlyALine = node.level() == 3;
    if (!onlyALine) listBox = {};
    if (listBox) {
        Write(AppendCopy(*listBox, listBox->Child(0)), node.list);
    } else if (!node.list.empty()) {
        // The first line inside the new box takes this text, and is the model that further lines
        // are copied from.
        listBox = AppendCopy(block, block.Child("Text1"));
        Write(listBox->Child(0), node.list);
    }
    // The box passes from child to child and back to the caller, so three list-only children in a
    // row give one box with three lines.
    for (const GonglueData& child : node.subList) listBox = WriteOutline(block, child, listBox);
    return listBox;
}

std::vector<GonglueData> Outline() {
    std::vector<GonglueData> nodes;
    for (const GongLue* record : ConfigMgr::Instance().GetAll<GongLue>()) nodes.emplace_back(*record);
    return ResolveGonglueData(std::move(nodes));
}

}  // namespace

void UIFAQView::Describe(Fields<UIFAQView>& fields) {
    fields.Inherit<BaseView>()
        .Add("buttonback", &UIFAQView::buttonback)
        .Add("tgBaike", &UIFAQView::tgBaike)
        .Add("tgFaq", &UIFAQView::tgFaq)
        .Add("content", &UIFAQView::content)
        .Add("baike", &UIFAQView::baike)
        .Add("faq", &UIFAQView::faq);
}

void UIFAQView::OnCreate() {
    buttonback->SetOnClick([this] { CloseSelf(); });
    tgBaike->onValueChanged = [this](bool on) {
        if (on) SetView(true);
    };
    tgFaq->onValueChanged = [this](bool on) {
        if (on) SetView(false);
    };
}

void UIFAQView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // Set without notifying, because the next line fills the page in any case, even if the toggle
    // was already on.
    tgBaike->SetOn(true, Engine::Notify::No);
    SetView(true);
    Dispatch(evtUIHomeBattleView, false);
}

void UIFAQView::Exit(const ContextPtr& context) {
    OneShotView::Exit(context);
    Dispatch(evtUIHomeBattleView, true);
}

void UIFAQView::SetView(bool isBaike) {
    // Restarting under one name is meant to keep two fills from running side by side and mixing
    // both pages.
    RestartRoutine(FillPage(isBaike), "FillPage");
}

Routine UIFAQView::FillPage(bool isBaike) {
    GameObjectUtils::DestroyChildren(*content, kPageModels);
    co_await NextFrame();

    if (isBaike) {
        for (const GonglueData& top : Outline()) WriteOutline(AppendCopy(*content, *baike), top);
    } else {
        for (const FaqData& pair : ResolveFaqData(ConfigMgr::Instance().GetAll<Faq>())) {
            const Node& item = AppendCopy(*content, *faq);
            Write(item.Child("Q"), pair.Q);
            Write(item.Child("A"), pair.A);
        }
    }
    // Movement left over from the old page would otherwise carry the new one away from the start
    // position set next.
    content->FindInParents<ScrollView>()->StopMovement();
    content->SetAnchoredPosition(Vec2(0));
}

}  // namespace Yoln
