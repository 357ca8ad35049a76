/*
 * Declares the price popup. Enter picks a Show overload by the type of the first item on offer,
 * and the two fragment overloads share ShowFragments and ShowPicture. OnConfirm and OnCancel
 * handle the player's answer, while a countdown that runs out closes the popup without either.
 */
#pragma once

#include <string>

#include "meta/shop/UICostPopContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
class MallItem;

/// Confirms a price in gold, and sends a player who holds too little to the offer popup.
class UICostPopView final : public OneShotView {
public:
    static void Describe(Fields<UICostPopView>& fields);

    void Enter(const ContextPtr& context) override;
    void Resume(const ContextPtr& context) override;

private:
    void Show(const HomeHeroVO& offered);
    void Show(const HomeSkillVO& offered);
    void Show(const ItemVO& offered);
    void ShowFragments(const std::string& name, int offered, int owned, int needed, bool canRise);
    void ShowPicture(const char* atlas, const std::string& sprite, float scale);
    void ShowPrice(int price);
    void StartCountDown(Text& target, std::string format);

    void OnConfirm();
    void OnCancel();
    void on_countdown_passed() { CloseSelf(); }

    Ref<Text> userCash, title, btnCostText, desc, lbTimer, descUper;
    Ref<ButtonObject> button;
    Ref<Image> btnCostIcon, iconRefresh;
    // itemFrame shows hero or card fragments and item an ordinary item; Enter activates at most
    // one of them.
    Ref<MallItem> itemFrame, item;
};

}  // namespace Yoln
