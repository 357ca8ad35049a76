#pragma once

#include <string>
#include <vector>

#include "home/box/UIOpenBoxContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class BoxComponent;
class BoxHost;
class ButtonObject;

/// Opens a chest: each tap spends a lightning and reveals an upgrade that the server has drawn, and one more opens it.
class UIOpenBoxView final : public OneShotView {
public:
    static void Describe(Fields<UIOpenBoxView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    using Draws = std::vector<std::string>;

    /// How many lightnings there are, and how many of them are not the winning streak's.
    struct Lightnings {
        int total = 0;
        int plain = 0;
    };

    void OnCreate() override;
    bool IsReward() const { return ContextAs<UIOpenBoxContext>().boxInfo != nullptr; }
    /// The reward, or else the account's own chest.
    const HomeBoxInfoVO& Chest() const;
    int StartingQuality() const;
    Lightnings CountLightnings() const;
    void RequestContents();

    void CreateBox3D();
    void StartBox(BoxComponent& box);
    void OnAfterBoxShow();
    void ShowControls(bool shown);
    void SetTitleForBoxBgLevel();
    void SetviewBoxDraws();
    void UpdateLightings(Lightnings lightnings);
    void UpdateTip(int lightTotal);
    void UpdateItems();

    void ImageButtonOnClick();
    const std::string* NextDraw() const;
    void DrawBoxActions();
    void DrawBoxActionsSounds() const;
    void showBoxResult();
    Routine afterAnimation();
    void onConfirmBoxBtnClick();

    Ref<BoxHost> m_rawImage;
    Ref<ButtonObject> m_imageButton, btnObject, btnConfirm, m_leave;
    Ref<Node> m_Lightings, tips, items, effect;
    Ref<Text> title, btnText, btnTip, btnTipHero;
    Vec2 _titlePosition{0};

    /// The reward that the counters below belong to; null for the account's own chest.
    HomeBoxInfoVOPtr _shownReward;
    int clickCount = 0;
    double clickTime = 0;
    int sizeLevel = 0;
    int bgLevel = 0;
    int actionIndex = 0;
};

}  // namespace Yoln
