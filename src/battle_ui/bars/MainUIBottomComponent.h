#pragma once

#include "core/Prelude.h"
#include "core/R.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

class MainUIBottomButton;
class PriceComponent;

/// The bottom bar of a match: the player's money, and three tabs of which at most one has its screen open. It opens
/// the store by itself whenever buying starts.
class MainUIBottomComponent final : public Component {
public:
    static void Describe(Fields<MainUIBottomComponent>& fields);

private:
    struct Tab {
        Ref<MainUIBottomButton> button;
        UiType screen;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void BindTabs();
    void SetUpMoney();
    Node& MoneyArea() const;
    void ShowMoney();

    void Select(Ref<MainUIBottomButton> button);
    /// Opens that screen in place of those of the other tabs, or closes it when its tab is the selected one.
    void Toggle(Ref<MainUIBottomButton> button, ContextPtr screen);
    /// Opens that screen in place of every other.
    void OpenAlone(Ref<MainUIBottomButton> button, ContextPtr screen);
    void ToggleStore();
    void OnStatus(R::BattleStatus status);

    void IntroduceMoney();
    void OpenStoreViewAndRefreshPool();

    Ref<PriceComponent> m_price;  // its parent is the money area
    Ref<Node> m_pricetip;
    Ref<MainUIBottomButton> m_match;
    Ref<MainUIBottomButton> m_store;
    Ref<MainUIBottomButton> m_report;

    std::vector<Tab> _buttons;
    Ref<Node> _guideTip;
};

}  // namespace Yoln
