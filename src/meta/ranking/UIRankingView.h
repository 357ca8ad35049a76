#pragma once

#include "core/config/records/District.h"
#include "meta/ranking/DistrictRoute.h"
#include "net/account/RankingVO.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

namespace Engine {
class Dropdown;
class ListItem;
}  // namespace Engine
class ButtonObject;
class RankingItem;

/// The players by crowns, in the whole game or in a region. Further pages load as the list is scrolled to its end, and
/// the player's own row is pinned below it while that is out of view.
class UIRankingView final : public OneShotView {
public:
    static void Describe(Fields<UIRankingView>& fields);

    void Enter(const ContextPtr& context) override;
    void Close(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void OnSlideFromScreenLeft() override { CloseSelf(); }

    // The region.
    void InitAllDistrict();
    void InitDropdown();
    void OnDdTypeValueChanged(int index);
    void OnDdProvinceValueChanged(int index) { ChooseRegion(0, index); }
    void OnDdCityValueChanged(int index) { ChooseRegion(1, index); }
    void OnDdContyValueChanged(int index) { ChooseRegion(2, index); }
    void ChooseRegion(int level, int index);
    void SetRoute(std::optional<DistrictRoute> route);
    void OnWillLocationChanged();
    void UpdateDropdown();
    void OnBtnGotMyClick();
    void OnBtnRelocateClick();
    void GetFuzzyLocationFinished(const std::string& location);
    std::string getCurrentDistictID() const;
    bool CheckIsMyLocation() const;

    // The rows.
    void Query();
    void OnQueryRankingFinish();
    void OnScrollRectValueChanged(Vec2 position);
    void UpdatePinnedRow();
    Ref<ListItem> OnGetRenderRankingItem(int index);

    Ref<Node> m_baseContent;
    Ref<ButtonObject> buttonback;
    Ref<ButtonObject> btnRelocate;
    Ref<ButtonObject> btnGotMy;
    Ref<Dropdown> ddType, ddProvince, ddCity, ddConty;
    Ref<Text> tipTime;
    Ref<RecyclingList> _loopListView;
    Ref<RankingItem> selfRankingItem;
    Ref<Node> emptyTip;

    District _unknownDistrict;
    /// The table's provinces, then the unknown district.
    std::vector<const District*> allDistrictRoot;
    /// Absent for the whole game.
    std::optional<DistrictRoute> districtRoute;
    std::vector<RankingVO> listData;
    /// The player's position in `listData`, or its size; absent until the first page has arrived.
    std::optional<int> _myIndex;
    /// The game time before which scrolling loads nothing.
    double timeQuerying = 0;
};

}  // namespace Yoln
