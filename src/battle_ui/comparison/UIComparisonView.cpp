/*
 * Shows the damage or healing of a duel as two columns of rows, one for each hero. The tabs share
 * these columns, so SelectTab empties them into a pool before ShowDamage or ShowReply fills them
 * again from ComparisonHelper. RefreshItem matches rows to entries by id, updates them in place
 * and has them sorted, and ResizeViewHeight then fits the panel to the longer column. While the
 * screen is open, events from the statistics and from switching homes drive the same path.
 */
#include "battle_ui/comparison/UIComparisonView.h"

#include "battle/BattleSimulator.h"
#include "battle/actors/HeroComponent.h"
#include "battle_ui/comparison/ComparisonItemComponent.h"
#include "battle_ui/comparison/UIComparisonContext.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Equipment.h"
#include "core/config/records/Genre.h"
#include "core/config/records/Skill.h"
#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/ViewEvents.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

using LogType = ComparisonItem::LogType;

const Vec2 kSkillIconSize{54, 54};
const Vec2 kGenreIconSize{51.8f, 59.5f};

/// How a row names its source.
struct Source {
    std::string name;
    std::string atlas;
    std::string icon;
    Vec2 iconSize;
};

// Gives nothing if the configuration has no row of this id. Row must offer Name() and Icon.
template <class Row>
std::optional<Source> SourceFrom(const std::string& id, const char* atlas, Vec2 iconSize) {
    const Row* row = ConfigMgr::Instance().Get<Row>(id);
    if (!row) return std::nullopt;
    return Source{row->Name(), atlas, row->Icon, iconSize};
}

std::optional<Source> SourceOf(const ComparisonItem& entry) {
    switch (entry.Type) {
        // A normal attack has no row to look up, so its name and icon are fixed and the source id
        // is ignored.
        case LogType::Attack: return Source{i18n::_("normalAttack"), "Card", "ruili", kSkillIconSize};
        case LogType::Pet:
        case LogType::Du:
        case LogType::Dian: return SourceFrom<Genre>(entry.SourceId, "UI", kGenreIconSize);
        case LogType::Skill:
        case LogType::ReplySkill: return SourceFrom<Skill>(entry.SourceId, "Skill", kSkillIconSize);
        case LogType::Card:
        case LogType::ReplyCard: return SourceFrom<Card>(entry.SourceId, "Card", kSkillIconSize);
        case LogType::Equipment:
        case LogType::ReplyEquipment: return SourceFrom<Equipment>(entry.SourceId, "Equipment", kSkillIconSize);
        case LogType::None: break;
    }
    return std::nullopt;
}

/// The ids of the left and the right hero. Between fights, those of the last duel of the home in view.
std::optional<std::array<std::string, 2>> HeroesInView() {
    const BattleSimulator& match = BattleSimulator::Instance();
    if (match.Status() == R::BattleStatus::Battle || match.Status() == R::BattleStatus::GoHome) {
        // During a fight the pair comes from the match itself. Without one, the callers leave the
        // columns alone and only resize the panel.
        const auto fighters = match.MatchHeroes();
        if (!fighters) return std::nullopt;
        return std::array{(*fighters)[0]->Vo->Id, (*fighters)[1]->Vo->Id};
    }
    const auto host = match.QueryHeroByHomeIndex(match.CurrentViewBattleIndex());
    if (!host) return std::nullopt;
    // Uses the pairs recorded by NewTurn and puts the host on the right. A host without a recorded
    // opponent still gives a result, so that its own side can be shown.
    return std::array{ComparisonHelper::Instance().QueryMatchTarget(host->Vo->Id).value_or(""), host->Vo->Id};
}

}  // namespace

void UIComparisonView::Describe(Fields<UIComparisonView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_panel", &UIComparisonView::m_panel)
        .Add("m_minItems", &UIComparisonView::m_minItems)
        .Add("m_maxItems", &UIComparisonView::m_maxItems)
        .Add("m_leftContent", &UIComparisonView::m_leftContent)
        .Add("m_rightContent", &UIComparisonView::m_rightContent)
        .Add("m_poolContent", &UIComparisonView::m_poolContent)
        .Add("m_itemPrefab", &UIComparisonView::m_itemPrefab)
        .Add("m_empty", &UIComparisonView::m_empty)
        .Add("m_title", &UIComparisonView::m_title)
        .Add("m_replyButton", &UIComparisonView::m_replyButton)
        .Add("m_replyBg", &UIComparisonView::m_replyBg)
        .Add("m_damageButton", &UIComparisonView::m_damageButton)
        .Add("m_damageBg", &UIComparisonView::m_damageBg)
        .Add("m_tabNormal", &UIComparisonView::m_tabNormal)
        .Add("m_tabSelected", &UIComparisonView::m_tabSelected)
        .Add("m_barAttack", &UIComparisonView::m_barAttack)
        .Add("m_barDu", &UIComparisonView::m_barDu)
        .Add("m_barDian", &UIComparisonView::m_barDian)
        .Add("m_barMagic", &UIComparisonView::m_barMagic)
        .Add("m_barReal", &UIComparisonView::m_barReal)
        .Add("m_barHeal", &UIComparisonView::m_barHeal);
}

void UIComparisonView::OnCreate() {
    m_replyButton->SetOnClick([this] { ReplyOnClick(); });
    m_damageButton->SetOnClick([this] { DamageOnClick(); });
}

void UIComparisonView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    Refresh();
    Listen(EventConst::ViewBattleByHomeIndex, *this, [this] { Refresh(); });
    Listen(EventConst::ComparisonDataClear, *this, [this] {
        // RefreshItem adds and updates rows but removes none, so the rows of the last turn would
        // stay in view if they were not taken out here.
        MoveItemsToPool();
        ShowCurrentTab();
    });
    Listen(EventConst::ComparisonDataChanged, *this, [this](bool isReply) {
        // A change to the list of the other tab needs no redraw, since switching tabs reads the
        // data anew.
        if (isReply == _inReply) ShowCurrentTab();
    });
    Dispatch(EventConst::ShowMainUIBottomBlackBg, true);
}

void UIComparisonView::Exit(const ContextPtr& context) {
    // Stops listening before the columns are emptied, so that no later event fills them again
    // while the screen closes.
    UnlistenAll(*this);
    MoveItemsToPool();
    Dispatch(EventConst::ShowMainUIBottomBlackBg, false);
    HidingView::Exit(context);
}

// Returns to the damage tab, also when another home comes into view. The context must be a
// UIComparisonContext; with NewTurn set, the columns stay empty here and only the panel is fitted.
void UIComparisonView::Refresh() {
    SelectTab(false);
    if (ContextAs<UIComparisonContext>().NewTurn) return ResizeViewHeight();
    ShowDamage();
}

void UIComparisonView::ReplyOnClick() {
    // A click on the open tab would only send its rows to the pool and fetch them back.
    if (_inReply) return;
    SelectTab(true);
    ShowReply();
}

void UIComparisonView::DamageOnClick() {
    if (!_inReply) return;
    SelectTab(false);
    ShowDamage();
}

void UIComparisonView::SelectTab(bool reply) {
    _inReply = reply;
    m_title->SetText(i18n::_(reply ? "compare_hp" : "compare_damage"));
    m_replyBg->SetSprite(reply ? m_tabSelected : m_tabNormal);
    m_damageBg->SetSprite(reply ? m_tabNormal : m_tabSelected);
    for (const auto& ground : {m_replyBg, m_damageBg}) ground->Owner().SetLocalEuler({0, 0, reply ? 180 : 0});
    // Both tabs fill the same two columns, so the rows of the one must leave before those of the
    // other arrive.
    MoveItemsToPool();
}

void UIComparisonView::ShowReply() {
    if (const auto heroes = HeroesInView()) {
        const auto& [left, right] = *heroes;
        // Healing is booked to the hero who received it and shown under that same hero, so the
        // sides are not crossed as they are for damage.
        RefreshItem(*m_leftContent, _left, ComparisonHelper::Instance().QueryReplyData(left));
        RefreshItem(*m_rightContent, _right, ComparisonHelper::Instance().QueryReplyData(right));
    }
    ResizeViewHeight();
}

void UIComparisonView::ShowDamage() {
    if (const auto heroes = HeroesInView()) {
        // Damage is booked to the hero who took it, and shown under the one who dealt it.
        const auto& [left, right] = *heroes;
        RefreshItem(*m_leftContent, _left, ComparisonHelper::Instance().QueryDamageData(right));
        RefreshItem(*m_rightContent, _right, ComparisonHelper::Instance().QueryDamageData(left));
    }
    ResizeViewHeight();
}

// Brings one column up to date with its data. Rows whose entry is gone are not removed, so a
// caller that changes the tab or the heroes has to empty the column first. Sorting comes last
// because it reads the numbers that Refresh has just stored.
void UIComparisonView::RefreshItem(Node& itemsContent, Rows& itemsList, const ComparisonHelper::Items& dataList) {
    for (const ComparisonItem& entry : dataList) {
        ComparisonItemComponent& row = QueryItem(itemsList, entry.Id(), itemsContent);
        if (row.IsNewItem) InitItem(row, entry);
        row.Refresh(entry.Count, entry.Number, entry.Per);
    }
    SortItems(itemsList);
}

// Looks in the column, then in the pool, and only then creates a row. A pooled row is taken only
// for the id it had before, so its name, icon and bar sprite still fit and InitItem is skipped. A
// created row has no id yet: the caller must pass it to InitItem, or the next search will miss it
// and create another.
ComparisonItemComponent& UIComparisonView::QueryItem(Rows& list, const std::string& itemId, Node& itemsContent) {
    const auto hasId = [&](const Ref<ComparisonItemComponent>& row) { return row->ItemId == itemId; };
    if (const auto listed = std::ranges::find_if(list, hasId); listed != list.end()) return **listed;

    if (const auto pooled = std::ranges::find_if(_pool, hasId); pooled != _pool.end()) {
        // Copied into the column before the erase, which invalidates the iterator.
        list.push_back(*pooled);
        _pool.erase(pooled);
        list.back()->Owner().SetParent(itemsContent);
        return *list.back();
    }
    return *list.emplace_back(Instantiate(*m_itemPrefab, itemsContent).Get<ComparisonItemComponent>());
}

void UIComparisonView::InitItem(ComparisonItemComponent& item, const ComparisonItem& data) {
    // Id and flag are set before the source is looked up, so that a row whose source is unknown is
    // still found next time. It keeps the look of the prefab.
    item.ItemId = data.Id();
    item.IsNewItem = false;
    const auto source = SourceOf(data);
    if (!source) return;
    item.m_name->SetText(source->name);
    item.m_icon->Owner().SetSize(source->iconSize);
    UIUtils::SetSpriteFromAtlas(item.m_icon, source->atlas, source->icon);
    item.m_progressImage->SetSprite(ChooseProgressSprite(data));
}

SpritePtr UIComparisonView::ChooseProgressSprite(const ComparisonItem& data) const {
    switch (data.Type) {
        case LogType::Attack:
        case LogType::Pet: return m_barAttack;
        case LogType::Du: return m_barDu;
        case LogType::Dian: return m_barDian;
        case LogType::ReplySkill:
        case LogType::ReplyCard:
        case LogType::ReplyEquipment: return m_barHeal;
        // Skills, cards, equipment and unnamed sources are coloured by the kind of damage, while
        // attacks and pets above have one bar whatever their damage type.
        default: return ChooseProgressSpriteByDamageType(data.DamageType);
    }
}

SpritePtr UIComparisonView::ChooseProgressSpriteByDamageType(int damageType) const {
    if (damageType == ComparisonItem::DT_Real) return m_barReal;
    return damageType == ComparisonItem::DT_Magic ? m_barMagic : m_barAttack;
}

// Puts the largest number first, then gives each row its place among its siblings and its bar.
void UIComparisonView::SortItems(Rows& list) {
    // An exchange sort, which puts rows of equal numbers in an order of its own.
    for (auto at = list.begin(); at != list.end(); ++at) {
        // 5, 5 and 9 become 9, 5 and 5 with the fives reversed: the 9 changes places with the
        // first five, which ends up last.
        for (auto later = std::next(at); later != list.end(); ++later) {
            if ((*later)->Number > (*at)->Number) std::iter_swap(at, later);
        }
    }
    for (int index = 0; const auto& row : list) {
        row->Owner().SetSiblingIndex(index++);
        // After the sort the front row holds the largest number, so its bar is full. Each column
        // has its own scale: bars of equal length on the left and the right may stand for
        // different numbers.
        row->SetProgress(list.front()->Number);
    }
}

void UIComparisonView::MoveItemsToPool() {
    for (Rows* column : {&_left, &_right}) {
        // The exchange leaves the column empty at once and the loop walks the old rows. They keep
        // their ids, by which QueryItem finds them again.
        for (const auto& row : std::exchange(*column, {})) {
            row->Owner().SetParent(m_poolContent);
            _pool.push_back(row);
        }
    }
}

void UIComparisonView::ResizeViewHeight() {
    const int longest = static_cast<int>(std::max(_left.size(), _right.size()));
    // With limits of 3 and 8, an empty column gives a height of 3 rows, 5 rows give 5, and 12 give
    // 8. The maximum is applied last, so it wins if the two limits conflict.
    const int rows = std::min(std::max(longest, m_minItems), m_maxItems);
    // The notice appears only if both columns are empty.
    m_empty->SetActive(longest == 0);
    m_panel->SetSize({m_panel->Size().x, m_itemPrefab->Size().y * static_cast<float>(rows)});
    // Sent after the new size is set, so that listeners can read it from the panel.
    Dispatch(ViewEvents::OnViewResize, *this);
}

}  // namespace Yoln
