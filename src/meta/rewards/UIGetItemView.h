#pragma once

#include <string>

#include "meta/rewards/UIGetItemContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class BoxHost;
class ButtonObject;

/// What the two reward popups share: a picture with a title, a name, an amount and a line about it.
class RewardPopup : public OneShotView {
public:
    static void Describe(Fields<RewardPopup>& fields);

protected:
    void ShowTexts(const std::string& heading, const std::string& name, const std::string& amount,
                   const std::string& description);

    Ref<Image> icon;
    Ref<ButtonObject> btnGet;

private:
    Ref<Text> title, lbName, count, desc;
};

/// Announces one reward. Fragments of a hero or a card fly in as a 3D card.
class UIGetItemView final : public RewardPopup {
public:
    static void Describe(Fields<UIGetItemView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void ShowVipCard(const ItemVO& item);
    void ShowFragments(const ItemVO& item);
    void ShowItem(const ItemVO& item, GetItemFromType why);
    Routine ShowCard(ItemVO item);

    Ref<BoxHost> renderImage;
};

struct UIGetGoldContext final : BaseContext {
    enum class Currency { Gold = 1, GreenGems };

    UIGetGoldContext() : BaseContext(UiType::UIGetGoldView) {}

    Currency type = Currency::Gold;
    int count = 0;
    std::string title;
    std::string name;
    std::string desc;
};

/// Announces gold or gems in the opener's own words.
class UIGetGoldView final : public RewardPopup {
public:
    void Enter(const ContextPtr& context) override;
};

}  // namespace Yoln
