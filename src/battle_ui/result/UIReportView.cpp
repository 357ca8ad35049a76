/*
 * Lists the logged turns of the current match as buttons and shows the duel that the context's
 * hero fought in the selected turn. Refresh rebuilds the buttons from the simulator's Histories
 * and ends in SelectTurn, which recolours them and has ListLines rebuild the log. The selected
 * turn is kept in _currentIndex, so a refresh stays on it.
 */
#include "battle_ui/result/UIReportView.h"

#include "battle/BattleSimulator.h"
#include "core/localize/i18n.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr Color kSelectedTurn = Color::FromRgba(0xFFC94AFF);
constexpr Color kOtherTurn = Color::FromRgba(0xC8C8C8FF);

// Searches backwards from the current turn: in turn 5 with logs for turns 1 to 3 it gives 3. With
// no log it gives the current turn, for which the list is then empty.
int LatestLoggedTurn(const BattleSimulator& match) {
    for (int turn = match.Turn(); turn >= 1; --turn) {
        if (match.Histories.contains(turn)) return turn;
    }
    return match.Turn();
}

// Null for an empty hero id, an unlogged turn or a hero without a duel in it. The result points
// into the simulator's log, so use it at once and do not store it.
const HistoryMatches* DuelOf(const std::string& heroId, int turn) {
    const auto& log = BattleSimulator::Instance().Histories;
    const auto duels = log.find(turn);
    if (heroId.empty() || duels == log.end()) return nullptr;
    const auto duel = std::ranges::find_if(
        duels->second, [&](const HistoryMatches& each) { return std::ranges::count(each.HeroIds, heroId) > 0; });
    return duel == duels->second.end() ? nullptr : &*duel;
}

}  // namespace

void UIReportView::Describe(Fields<UIReportView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_refresh", &UIReportView::m_refresh)
        .Add("m_trun", &UIReportView::m_trun)
        .Add("m_trunButtonPrefab", &UIReportView::m_trunButtonPrefab)
        .Add("m_history", &UIReportView::m_history)
        .Add("m_historyLinePrefab", &UIReportView::m_historyLinePrefab);
}

void UIReportView::OnCreate() {
    m_refresh->SetOnClick([this] { Refresh(); });
}

void UIReportView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    // Forgets the last selection, so each entry opens on the latest logged turn.
    _currentIndex = kNoTurn;
    Refresh();
}

void UIReportView::Refresh() {
    for (const auto& [turn, button] : std::exchange(_turnButtons, {})) DestroyImmediate(button);
    const BattleSimulator& match = BattleSimulator::Instance();
    for (const auto& [turn, duels] : match.Histories) {
        if (duels.empty()) continue;
        Node& button = Instantiate(*m_trunButtonPrefab, m_trun->content);
        button.name = std::to_string(turn);
        button.SetActive(true);
        i18n::UpdateText(button.Child("Text"), "top_turn_text", button.name);
        ButtonObject::Get(button).SetOnClick([this, turn = turn] {
            // A tap on the turn already shown does nothing, which spares a rebuild and keeps the
            // scroll position of its log.
            if (turn != _currentIndex) SelectTurn(turn);
        });
        _turnButtons[turn] = button;
    }
    RebuildLayout(*m_trun->content);
    m_trun->SetHorizontalPosition(1);
    SelectTurn(_currentIndex == kNoTurn ? LatestLoggedTurn(match) : _currentIndex);
}

void UIReportView::SelectTurn(int turn) {
    _currentIndex = turn;
    for (const auto& [each, button] : _turnButtons) {
        button->Get<Text>("Text").SetColor(each == turn ? kSelectedTurn : kOtherTurn);
    }
    ListLines();
}

void UIReportView::ListLines() {
    // The old lines go even when no duel is found below, so another turn's log cannot stay on
    // screen.
    for (const Ref<Node>& line : std::exchange(_historyLines, {})) DestroyImmediate(line);
    if (const HistoryMatches* duel = DuelOf(ContextAs<UIReportContext>().heroInView, _currentIndex)) {
        for (const HistoryItem& item : duel->HistoryItems) {
            if (item.Empty) continue;
            Node& line = Instantiate(*m_historyLinePrefab, m_history->content);
            line.Get<Text>().SetText(item.Display);
            line.SetActive(true);
            _historyLines.emplace_back(line);
        }
    }
    RebuildLayout(*m_history->content);
    m_history->SetVerticalPosition(0);
}

}  // namespace Yoln
