#pragma once

#include "core/Prelude.h"
#include "net/records/UserVo.h"
#include "ui/toasts/SerializedObjectPool.h"

namespace Yoln {

namespace Engine {
class LayoutElement;
class LineLayout;
}  // namespace Engine

class CardInGenreComponent;

/// One genre in full: its level, what that gives, and the player's cards of it.
class GenreView final : public Component {
public:
    static void Describe(Fields<GenreView>& fields);

    /// Prepares the pool of card rows, and answers their template.
    Node& Init(std::string poolName);
    void Show(const UserVo& user, const GenreVo& genre);
    /// Gold first, then purple, then blue.
    void SortItems();

    std::string PoolName;

private:
    void FitToColumn();
    void ShowHeader(const GenreVo& genre);
    void ShowCards(const UserVo& user, const std::string& genreId);
    float ListHeight() const;
    Routine ResizeBackground();

    Ref<Image> m_genreIcon;
    Ref<Text> m_genreName;
    Ref<Text> m_genreDes;
    Ref<Text> m_genreExp;
    Ref<Text> m_genreTip;
    std::vector<Ref<Node>> m_genreLevelStars;
    Ref<Node> m_tip;
    Ref<Node> m_viewBg;
    Ref<Node> m_empty;
    Ref<ScrollView> m_scroll;
    Ref<LayoutElement> m_scrollLayoutElement;
    Ref<LineLayout> m_contentLayout;
    Ref<Node> m_cardPrefab;  // the first child of the scroll's content

    SerializedObjectPool _pool;
    std::vector<Ref<CardInGenreComponent>> _cards;
};

}  // namespace Yoln
