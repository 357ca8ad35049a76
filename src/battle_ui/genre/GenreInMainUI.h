#pragma once

#include <map>

#include "core/Prelude.h"
#include "net/records/UserVo.h"

namespace Yoln {

class GenreItemComponent;
class GenreView;
class URPGlassComponent;

/// The row of the local player's genres. A tap on one shows its `GenreView` over a blurred picture of the screen.
class GenreInMainUI final : public Component {
public:
    static void Describe(Fields<GenreInMainUI>& fields);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshItems();
    /// Made when it is first asked for.
    GenreItemComponent& ItemOf(const std::string& genreId);
    Routine ShowOverBlur(std::string genreId);
    void HideView();

    void SetUpGuide();
    void OnLookAtMe(const std::string& what);

    Ref<URPGlassComponent> m_gaussian;
    Ref<Node> m_items;  // its first child is `m_itemPrefab`
    Ref<Node> m_itemPrefab;
    Ref<Node> m_viewObj;
    Ref<GenreView> m_view;

    UserVoPtr _userVo;
    std::map<std::string, Ref<GenreItemComponent>> _items;  // by genre id
    Ref<Node> _lookAtMe;
};

}  // namespace Yoln
