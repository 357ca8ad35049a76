#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class UIChatQuikView;

/// The quick phrases, beside a button.
struct UIChatQuikViewContext final : BaseContext {
    UIChatQuikViewContext(Ref<Node> button, std::function<void(const std::string&)> onSelect)
        : BaseContext(UiType::UIChatQuikView), refRectTran(button), OnItemSelect(std::move(onSelect)) {}

    Ref<Node> refRectTran;
    /// Gets an empty text when the list is dismissed.
    std::function<void(const std::string&)> OnItemSelect;
};

/// A menu of texts, beside a button.
struct UIMenuContext final : BaseContext {
    UIMenuContext(Ref<Node> button, std::vector<std::string> entries, std::function<void(int index)> onSelect)
        : BaseContext(UiType::UIChatQuikView),
          refRectTran(button),
          contents(std::move(entries)),
          OnItemSelect(std::move(onSelect)) {}

    Ref<Node> refRectTran;
    std::vector<std::string> contents;
    std::function<void(int index)> OnItemSelect;
    std::function<void(UIChatQuikView&)> onResizePanel;
    std::function<void(int index, Text& entry)> OnRenderMunuText;
};

/// The popup list of both contexts. It closes on a choice, or on a press outside it.
class UIChatQuikView final : public HidingView {
public:
    static void Describe(Fields<UIChatQuikView>& fields);

    void Enter(const ContextPtr& context) override;
    void SetWidth(float width);

    /// The centre for a list of that size: on the side of `button` that has more room, and clear of the edges of
    /// `screen`.
    static Vec2 PlaceBeside(const Rect& button, Vec2 size, const Rect& screen);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void Fill(std::vector<std::string> entries);
    void MoveBeside(Ref<Node> button);
    void Choose(int index);

    /// Holds one child for each entry.
    Ref<Node> panel;
    std::vector<std::string> dataArr;
    float rawwidth = 500;
};

}  // namespace Yoln
