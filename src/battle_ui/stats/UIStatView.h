#pragma once

#include "net/records/UserVo.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
class CardComponent;
struct UIBattleResultContext;

/// One card that a player owns.
struct CardVOConf {
    CardVoPtr cardVO;
    const Card* conf = nullptr;
    UserVoPtr user;
};

/// Every player's standing, as it was on entering. A tap on a row unfolds that player's cards, for a VIP who has no
/// advantage to gain from them any more.
class UIStatView final : public OneShotView {
public:
    static void Describe(Fields<UIStatView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;
    void Close(const ContextPtr& context) override;

private:
    void OnSlideFromScreenLeft() override { CloseSelf(); }
    void BuyPrivilege();

    // UIStatView.cpp: the players.
    void DrawList();
    void FillRow(const UserVoPtr& player, Node& row);
    void FillSkill(Node& icon, const SkillVoPtr& skill);

    // UIStatViewDetails.cpp: the unfolded panel and the tooltips.
    Node& DetailPanel() const { return *locked->Parent(); }
    void ToggleDetails(const UserVoPtr& player, Node& row);
    void FoldDetails();
    void FillCardRow(const std::vector<CardVOConf>& cards, Node& row);
    Routine PlaceDetails(Ref<Node> row);
    void ShowCardTooltip(const Node& button, const CardVOConf& owned);
    void ShowSkillTooltip(const Node& button, const SkillVo& skill);
    /// Puts the tooltip beside the button along that axis (0 is x), on the side of the screen's middle.
    void PlaceTooltip(Node& tooltip, const Node& button, int axis, float gap);
    void HideTooltips();

    Ref<Node> m_baseContent;
    Ref<ButtonObject> buttonback;
    Ref<Node> item;  // the first row, and the template of the others
    Ref<Node> itemSelect;
    Ref<Node> locked;
    Ref<ScrollView> cardsList;
    Ref<Node> genresList;
    Ref<Node> tooltipSkiil;
    Ref<CardComponent> toolTipCard;
    Ref<ButtonObject> tooltipClose;
    Ref<Node> tooltipSelect;
    Ref<ButtonObject> btnUnlockVip;
    /// A ranking that became due while this screen covered the match.
    std::shared_ptr<UIBattleResultContext> _dueRanking;
};

}  // namespace Yoln
