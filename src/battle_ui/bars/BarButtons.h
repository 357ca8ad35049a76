#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// A tab of the bottom bar, dimmed unless it is selected.
class MainUIBottomButton final : public Component {
public:
    static void Describe(Fields<MainUIBottomButton>& fields);

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);

private:
    void OnCreate() override { SetSelected(_selected); }

    Ref<Image> m_icon;
    Ref<Text> m_name;
    Ref<Node> m_highlight;
    bool _selected = false;
};

/// Ends the player's buying for this turn. It hides by moving off the screen.
class ReadyButtonComponent final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void Show(bool shown);
};

/// Opens the in-battle menu.
class MenuButton final : public Component {
private:
    void OnCreate() override;
};

/// Opens the statistics panel.
class ReportButton final : public Component {
private:
    void OnCreate() override;
};

}  // namespace Yoln
