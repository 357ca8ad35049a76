#pragma once

#include <map>

#include "net/records/UserVo.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class UIUserItemInBattle;
struct BattleMatchPair;

/// Every player of the match, two by two as they fight. A tap on one watches that player's duel.
class UIUsersInBattleView final : public HidingView {
public:
    static void Describe(Fields<UIUsersInBattleView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void OnlyRefresh();
    void FillRow(const UserVoPtr& user, Node& node);
    void FillMarker(const BattleMatchPair& pair, Node& marker);
    void MarkWatchedRows();

    // The first child of each is the template of the rest.
    Ref<Node> m_gridLayout;
    Ref<Node> m_mathLayout;

    // By user id.
    std::map<std::string, Ref<UIUserItemInBattle>> _items;
    std::map<std::string, Ref<Node>> _itemMatchs;
};

}  // namespace Yoln
