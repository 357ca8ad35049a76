/*
 * Carries the chosen hero to the log screen, which owns the buttons and lines it creates and
 * replaces them on each rebuild.
 */
#pragma once

#include <map>

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

struct UIReportContext final : BaseContext {
    explicit UIReportContext(std::string heroId) : BaseContext(UiType::UIReportView), heroInView(std::move(heroId)) {}

    // An empty id matches no duel and gives a blank log.
    std::string heroInView;
};

/// The combat log of one hero's duels, turn by turn.
class UIReportView final : public HidingView {
public:
    static void Describe(Fields<UIReportView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    // Stands for no selection yet; Refresh then picks the latest logged turn.
    static constexpr int kNoTurn = -1;

    void OnCreate() override;
    void Refresh();
    void SelectTurn(int turn);
    void ListLines();

    Ref<ButtonObject> m_refresh;
    Ref<ScrollView> m_trun;
    Ref<Node> m_trunButtonPrefab;
    Ref<ScrollView> m_history;
    Ref<Node> m_historyLinePrefab;
    std::map<int, Ref<Node>> _turnButtons;
    std::vector<Ref<Node>> _historyLines;
    int _currentIndex = kNoTurn;
};

}  // namespace Yoln
