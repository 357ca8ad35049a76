#pragma once

#include "battle_ui/comparison/ComparisonHelper.h"
#include "engine/ui/Sprite.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
class ComparisonItemComponent;

/// Where the damage and the healing of the two heroes in view came from, side by side and live.
class UIComparisonView final : public HidingView {
public:
    static void Describe(Fields<UIComparisonView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    using Rows = std::vector<Ref<ComparisonItemComponent>>;

    void OnCreate() override;
    void Refresh();
    void ReplyOnClick();
    void DamageOnClick();
    /// Marks the tab and empties the columns.
    void SelectTab(bool reply);
    void ShowReply();
    void ShowDamage();
    void ShowCurrentTab() { _inReply ? ShowReply() : ShowDamage(); }
    void RefreshItem(Node& itemsContent, Rows& itemsList, const ComparisonHelper::Items& dataList);
    ComparisonItemComponent& QueryItem(Rows& list, const std::string& itemId, Node& itemsContent);
    void InitItem(ComparisonItemComponent& item, const ComparisonItem& data);
    SpritePtr ChooseProgressSprite(const ComparisonItem& data) const;
    SpritePtr ChooseProgressSpriteByDamageType(int damageType) const;
    static void SortItems(Rows& list);
    void MoveItemsToPool();
    void ResizeViewHeight();

    Ref<Node> m_panel;  // as high as its rows
    int m_minItems = 2;
    int m_maxItems = 6;
    Ref<Node> m_leftContent;
    Ref<Node> m_rightContent;
    Ref<Node> m_poolContent;
    Ref<Node> m_itemPrefab;
    Ref<Node> m_empty;
    Ref<Text> m_title;
    Ref<ButtonObject> m_replyButton;
    Ref<Image> m_replyBg;
    Ref<ButtonObject> m_damageButton;
    Ref<Image> m_damageBg;
    SpritePtr m_tabNormal;
    SpritePtr m_tabSelected;
    SpritePtr m_barAttack;
    SpritePtr m_barDu;
    SpritePtr m_barDian;
    SpritePtr m_barMagic;
    SpritePtr m_barReal;
    SpritePtr m_barHeal;
    bool _inReply = false;
    Rows _pool;  // a row keeps its name and icon, so it is reused only for the same entry
    Rows _left;
    Rows _right;
};

}  // namespace Yoln
