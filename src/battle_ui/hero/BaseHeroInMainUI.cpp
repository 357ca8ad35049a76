/*
 * Decides which players the two hero panels show, and does so again on each change of status or of
 * the home in view. It also passes tooltip requests from the equipment icons on to the shared
 * tooltip panel.
 */
#include "battle_ui/hero/BaseHeroInMainUI.h"

#include "battle/BattleSimulator.h"
#include "battle_ui/hero/BaseHeroItem.h"
#include "battle_ui/hero/EquipTooltipPanel.h"
#include "core/events/EventMgr.h"
#include "guide/GuideMgr.h"

namespace Yoln {
namespace {

constexpr std::size_t kFewGenres = 4;
constexpr float kYWithFewGenres = -466;
constexpr float kYWithManyGenres = -546;

UserVoPtr HostInView(const BattleSimulator& match) {
    const auto host = std::ranges::find_if(match.UserVos(), [&](const UserVoPtr& player) {
        // A mirror is passed over even if its home index matches, as is a dead player, so the
        // result may be null.
        return !player->Dead() && !player->IsMirror && player->HomeIndex == match.CurrentViewBattleIndex();
    });
    return host == match.UserVos().end() ? nullptr : *host;
}

}  // namespace

void BaseHeroInMainUI::Describe(Fields<BaseHeroInMainUI>& fields) {
    fields.Add("m_left", &BaseHeroInMainUI::m_left)
        .Add("m_right", &BaseHeroInMainUI::m_right)
        .Add("tooltipPanel", &BaseHeroInMainUI::tooltipPanel);
}

void BaseHeroInMainUI::OnCreate() {
    Listen(EventConst::UpdateStatus, *this, [this] { Refresh(); });
    Listen(EventConst::ViewBattleByHomeIndex, *this, [this] { Refresh(); });
    Refresh();
    if (!GuideMgr::Instance().IsGuide) return;
    // Has to follow the first Refresh, which switches the right panel on whenever there is a local
    // player. The guide's step below brings it back by refreshing again.
    m_right->Owner().SetActive(false);
    Listen(EventConst::Guide_LookAtMe, *this, [this](const std::string& what) {
        if (what == "ThisIsYourHero") Refresh();
    });
}

void BaseHeroInMainUI::OnDestroy() {
    UnlistenAll(*this);
}

void BaseHeroInMainUI::Refresh() {
    const BattleSimulator& match = BattleSimulator::Instance();
    // Four valid genres still give -466; the fifth moves the panels to -546.
    Owner().SetAnchoredPosition({0, match.GenresValid().size() > kFewGenres ? kYWithManyGenres : kYWithFewGenres});

    const UserVoPtr host = HostInView(match);
    if (host && (match.Status() == R::BattleStatus::Battle || match.Status() == R::BattleStatus::GoHome)) {
        m_left->Owner().SetActive(true);
        m_right->Owner().SetActive(true);
        // Each fighter goes to the side its own record names, so the viewer is not bound to the
        // right panel during a duel. A target that is not found is skipped.
        for (const UserVoPtr& fighter : {host, match.QueryUser(host->Target)}) {
            if (fighter) (fighter->InLeft() ? m_left : m_right)->Refresh(fighter);
        }
        return;
    }
    const UserVoPtr viewer = match.MyUser();
    // When the viewer's own home is in view the left panel is hidden, since both would show the
    // same player.
    m_left->Owner().SetActive(!host || host != viewer);
    m_right->Owner().SetActive(viewer != nullptr);
    m_right->Refresh(viewer);
    if (host) m_left->Refresh(host);
}

void BaseHeroInMainUI::OnTooltipShow(ToolTipObject& trigger) {
    tooltipPanel->Show(trigger);
}

void BaseHeroInMainUI::OnTooltipHide(ToolTipObject&) {
    tooltipPanel->Hide();
}

}  // namespace Yoln
