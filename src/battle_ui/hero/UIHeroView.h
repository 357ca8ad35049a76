#pragma once

#include <map>

#include "net/records/UserVo.h"
#include "ui/screens/BaseView.h"
#include "ui/widgets/ToolTipObject.h"

namespace Yoln {

struct BattleMatchPair;
class ButtonObject;
class EquipTooltipPanel;

/// It holds the match's own records, so the screen always draws their present values.
struct UIHeroContext final : BaseContext {
    explicit UIHeroContext(UserVoPtr userVo) : BaseContext(UiType::UIHeroView), MyUser(std::move(userVo)) {}

    UserVoPtr MyUser;      ///< shown first
    UserVoPtr tujianUser;  ///< selected in the roster
};

/// The hero inspector: one player's hero, skills, genres and equipment, beside the roster of the match.
class UIHeroView final : public HidingView, public IToolTipContent {
public:
    static void Describe(Fields<UIHeroView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;
    void OnTooltipShow(ToolTipObject& trigger) override;
    void OnTooltipHide(ToolTipObject& trigger) override;

private:
    using RosterItems = std::map<std::string, Ref<Node>>;

    void OnCreate() override;
    void Show(const UserVo& userVo);
    void ShowGenres(const UserVo& userVo);
    void ShowEquipment(const HeroVo& hero);
    void ShowTujianList();
    void FillRosterItem(const UserVoPtr& player, Node& item);
    static void PlaceMarker(const BattleMatchPair& pair, const RosterItems& items, Node& marker);
    void HideMarkersOf(const std::string& userId);

    Ref<Image> m_hero;
    Ref<Text> m_userName;
    Ref<Text> m_heroLevel;
    Ref<Text> m_wonTimes;
    Ref<Image> m_wonTimesIcon;
    Ref<Text> m_hpCast;
    Ref<Node> m_skillActiveGroup;
    Ref<Text> m_skillActiveName;
    Ref<Image> m_skillActiveIcon;
    Ref<Text> m_skillActiveDes;
    Ref<Node> m_skillPassiveGroup;
    Ref<Text> m_skillPassiveName;
    Ref<Image> m_skillPassiveIcon;
    Ref<Text> m_skillPassiveDes;
    Ref<Node> m_genreItemPrefab;
    Ref<Node> m_genreGrid;
    Ref<Node> m_weaponsGrid;
    Ref<EquipTooltipPanel> tooltipPanel;
    Ref<Node> tujianList;
    Ref<Node> pkList;  // on the same rectangle as `tujianList`
    Ref<ButtonObject> m_emptyRaycast;
};

}  // namespace Yoln
