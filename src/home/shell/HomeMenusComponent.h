#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Yoln {

/// The menu bar, whose entries swap the page that is shown. Each entry is known by its node's name.
class HomeMenusComponent final : public Component {
public:
    static void Describe(Fields<HomeMenusComponent>& fields);

private:
    void OnCreate() override;
    void MenuOnClick(Ref<Node> clicked);
    void SelectMenu(Node& menu, bool selected);

    std::vector<Ref<Node>> m_menus;
    /// Darkens the backdrop behind the pages of those entries.
    Ref<Node> m_shade;
    std::vector<Ref<Node>> m_shadedMenus;
    Ref<Node> _selectedMenu;
    Vec3 _selectedIconScale{1.2f};
    Vec3 _unSelectedIconScale{1};
    Color _selectedIconColor;
    Color _unSelectedIconColor{1, 1, 1, 0.4f};
    Color _selectedTextColor;
    Color _unSelectedTextColor{1, 1, 1, 0.5f};
};

}  // namespace Yoln
