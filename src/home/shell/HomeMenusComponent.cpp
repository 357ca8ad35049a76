/*
 * Drives the menu bar: a click on an entry highlights it, replaces the current page and tells the
 * backdrop which position to take. The node's name is looked up in a fixed table that gives both
 * the page to open and the index sent with the event. The battle entry is opened at creation
 * through the same path as a click.
 */
#include "home/shell/HomeMenusComponent.h"

#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/UIHomeBattleContext.h"
#include "home/page/UIHomeBattleView.h"
#include "home/shell/UICampView.h"
#include "meta/collection/UIHomeCardContext.h"
#include "meta/collection/UIHomeHeroContext.h"
#include "meta/shop/UIMallContext.h"
#include "net/account/DataMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

struct Entry {
    std::string_view name;
    // Builds a fresh context on each call, so every opening of a page gets its own.
    ContextPtr (*page)();
};

template <class T>
ContextPtr Page() {
    return std::make_shared<T>();
}

/// By the index that the backdrop is sent.
constexpr std::array<Entry, 5> kEntries{{{"Store", Page<UIMallContext>},
                                         {"Hero", Page<UIHomeHeroContext>},
                                         {"Battle", Page<UIHomeBattleContext>},
                                         {"Card", Page<UIHomeCardContext>},
                                         {"Camp", Page<UICampContext>}}};

}  // namespace

void HomeMenusComponent::Describe(Fields<HomeMenusComponent>& fields) {
    fields.Add("m_menus", &HomeMenusComponent::m_menus)
        .Add("m_shade", &HomeMenusComponent::m_shade)
        .Add("m_shadedMenus", &HomeMenusComponent::m_shadedMenus)
        .Add("_selectedIconScale", &HomeMenusComponent::_selectedIconScale)
        .Add("_unSelectedIconScale", &HomeMenusComponent::_unSelectedIconScale)
        .Add("_selectedIconColor", &HomeMenusComponent::_selectedIconColor)
        .Add("_unSelectedIconColor", &HomeMenusComponent::_unSelectedIconColor)
        .Add("_selectedTextColor", &HomeMenusComponent::_selectedTextColor)
        .Add("_unSelectedTextColor", &HomeMenusComponent::_unSelectedTextColor);
}

void HomeMenusComponent::OnCreate() {
    for (const Ref<Node>& menu : m_menus) {
        menu->Get<ButtonObject>().SetOnClick([this, menu] { MenuOnClick(menu); });
        // Battle can open this early because it is the one page in the table that does not wait
        // for the account data.
        if (menu->name == "Battle") MenuOnClick(menu);
    }
}

void HomeMenusComponent::MenuOnClick(Ref<Node> clicked) {
    auto& screens = ContextMgr::Instance();
    // A context is created here just to read which view it belongs to.
    const auto loading = [&](const Entry& entry) { return screens.ViewIsLoading(entry.page()->ViewType); };
    // A page that is still loading cannot be popped, and would open over the next one.
    if (clicked == _selectedMenu || std::ranges::any_of(kEntries, loading)) return;
    const auto entry = std::ranges::find(kEntries, clicked->name, &Entry::name);
    // The other pages show the account's collections and offers, which would read as empty until it has come; the
    // battle page says meanwhile that it is waiting for it.
    if (entry != kEntries.end() && entry->name != "Battle" && !DataMgr::Instance().battleInfo) {
        ToptipManager::AddAlert(std::string(UIHomeBattleView::kAwaitingAccount));
        return;
    }
    // Set only after the checks above, so a refused click leaves the bar as it was and the entry
    // can be tried again.
    _selectedMenu = clicked;
    for (const Ref<Node>& menu : m_menus) SelectMenu(*menu, menu == clicked);
    m_shade->SetActive(std::ranges::count(m_shadedMenus, clicked) > 0);

    // The old page goes before the new one is pushed, so that pages do not pile up.
    screens.Pop();
    // A name outside the table opens no page and sends -1.
    if (entry == kEntries.end()) return Dispatch(EventConst::SceneUIPositionChange, -1);
    screens.Push(entry->page());
    // HomeUIComponent answers this event by sliding the top bar out.
    if (entry->name == "Camp") Dispatch(EventConst::HomeSceneShowUserInfo, false);
    // The position in the table is the index: Store sends 0, Battle 2 and Camp 4.
    Dispatch(EventConst::SceneUIPositionChange, static_cast<int>(entry - kEntries.begin()));
}

// Expects the entry to have children named "Selected", "Icon" and "Text".
void HomeMenusComponent::SelectMenu(Node& menu, bool selected) {
    menu.Child("Selected").SetActive(selected);
    menu.Child("Icon").SetLocalScale(selected ? _selectedIconScale : _unSelectedIconScale);
    menu.Get<Image>("Icon").SetColor(selected ? _selectedIconColor : _unSelectedIconColor);
    menu.Get<Text>("Text").SetColor(selected ? _selectedTextColor : _unSelectedTextColor);
}

}  // namespace Yoln
