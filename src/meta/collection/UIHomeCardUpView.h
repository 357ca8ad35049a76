#pragma once

#include "meta/collection/CardItemData.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class BoxComponent;
class BoxHost;
class ButtonObject;

struct UIHomeCardUpContext final : BaseContext {
    UIHomeCardUpContext(const CardItemData& item, std::vector<CardItemData> group)
        : BaseContext(UiType::UIHomeCardUpView), skillCardVO(item.SkillVo), allDatas(std::move(group)) {}

    /// The card shown, and the group to step through.
    HomeSkillVO skillCardVO;
    std::vector<CardItemData> allDatas;
};

/// One card, floating in the 3D box, with what its next level would change and the button that buys it.
class UIHomeCardUpView final : public OneShotView {
public:
    static void Describe(Fields<UIHomeCardUpView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;
    /// Back to the first star.
    void OnButtonStarsPressUp();

private:
    UIHomeCardUpContext& Cards() const { return ContextAs<UIHomeCardUpContext>(); }
    std::ptrdiff_t ShownIndex() const;

    void OnCreate() override;
    void ShowInBox(BoxComponent& box);
    /// The card of that record at each level, 0 to 6.
    void InitAllLevels(const HomeSkillVO& record);
    /// Shows the record's own level.
    void SetView();
    void SetView(const CardItemData& item);
    void SetPreviewStarDesc(int star);
    void OnButtonStarsPress(Vec2 screenPoint);
    void OnButtonStarsPress3D(Vec2 screenPoint);
    void ChooseStar(int star);
    void CheckPrevNext();
    void OnCardChagedClick(int by);
    void CardChagedAnim(bool isNext);
    void OnButtonUPClick();
    void onUpgreadeFinished(const HomeSkillVOPtr& record);
    void PlayUpgrade();
    void PlaceUpgradeEffect();
    void ShowControls(bool shown);

    Ref<Node> cardItem, stars, upupup;
    Ref<Image> panel;
    Ref<Text> title, desc, count, countEx, nextLevel;
    Ref<ButtonObject> buttonUP, buttonback, starRect, next, prev;
    Ref<Slider> sliderCount;
    Ref<BoxHost> renderImage;

    std::vector<CardItemData> allLevel;
    /// The level shown.
    std::optional<CardItemData> LastItemData;
    int lastPressedIndex = 0;
};

}  // namespace Yoln
