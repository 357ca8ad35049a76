#pragma once

#include "core/Prelude.h"

namespace Yoln {

class ButtonObject;
struct Card;
struct Hero;
struct MallCardVO;

/// The heading of one of the shop's sections.
class MallItemHeader : public Component {
public:
    static void Describe(Fields<MallItemHeader>& fields);

    Ref<Text> lbName, lbDesc, lbDescCount, lbCount;
    Ref<Image> iconCount;
    /// Its node carries a `UICountDown`.
    Ref<Text> lbTimer;
    Ref<ButtonObject> btnCount;
};

/// The gold pass's panel. `btnCount` claims the daily gold; "500" and "3000" name its two reward boxes.
class MallItemBuyPass final : public MallItemHeader {
public:
    static void Describe(Fields<MallItemBuyPass>& fields);

    Ref<ButtonObject> btnFaq, btnBuy;
    Ref<Text> lbBtnBuy, lbBtnBuyEx, xuqi500, xuqi3000, lbCount500, lbCount3000, lbxuqi500, lbxuqi3000;
};

/// One of the goods. Each kind of tile sets only the fields that it shows.
class MallItem final : public Component {
public:
    static void Describe(Fields<MallItem>& fields);

    Ref<Image> icon, costIcon;
    Ref<Text> exCount, count, cost, lbName;
    Ref<Node> ex, received, btnExt;
};

/// What the two faces of a card pick share.
class PickFace : public Component {
public:
    static void Describe(Fields<PickFace>& fields);

protected:
    Ref<Image> icon, gen1, gen2;
    Ref<Text> lbName, lbCount;
    Ref<Node> UPUP;
};

class CardHeroItem final : public PickFace {
public:
    static void Describe(Fields<CardHeroItem>& fields);
    void SetOnMall(const Hero& hero, const MallCardVO& slot);

    Ref<Node> cover, star, locked;
};

class CardSkillItem final : public PickFace {
public:
    static void Describe(Fields<CardSkillItem>& fields);
    void SetOnMall(const Card& card, const MallCardVO& slot);

private:
    Ref<Image> qualityGlow, cardQuality;
    Ref<Text> lbDesc;
};

}  // namespace Yoln
