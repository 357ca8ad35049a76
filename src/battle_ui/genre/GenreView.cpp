/*
 * Shows one genre of a player: a header, the cards that belong to it, and a list and background
 * sized to fit. Init must run before the first Show, as it gives the pool its template and
 * container. Each Show returns the old rows to the pool and builds the list again, then sorts and
 * measures it. The background follows a frame later.
 */
#include "battle_ui/genre/GenreView.h"

#include <algorithm>

#include "battle_ui/Figures.h"
#include "battle_ui/genre/CardInGenreComponent.h"
#include "battle_ui/genre/GenreItemComponent.h"
#include "core/R.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Genre.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

namespace {

constexpr int kLeastRows = 4;
constexpr float kMostListHeight = 1100;
constexpr float kBackgroundMargin = 40;
constexpr float kBackgroundUnderTip = 10;

}  // namespace

void GenreView::Describe(Fields<GenreView>& fields) {
    fields.Add("m_genreIcon", &GenreView::m_genreIcon)
        .Add("m_genreName", &GenreView::m_genreName)
        .Add("m_genreDes", &GenreView::m_genreDes)
        .Add("m_genreExp", &GenreView::m_genreExp)
        .Add("m_genreTip", &GenreView::m_genreTip)
        .Add("m_genreLevelStars", &GenreView::m_genreLevelStars)
        .Add("m_tip", &GenreView::m_tip)
        .Add("m_viewBg", &GenreView::m_viewBg)
        .Add("m_empty", &GenreView::m_empty)
        .Add("m_scroll", &GenreView::m_scroll)
        .Add("m_scrollLayoutElement", &GenreView::m_scrollLayoutElement)
        .Add("m_contentLayout", &GenreView::m_contentLayout)
        .Add("m_cardPrefab", &GenreView::m_cardPrefab);
}

Node& GenreView::Init(std::string poolName) {
    PoolName = std::move(poolName);
    _pool.prefab = m_cardPrefab;
    _pool.container = m_contentLayout->Owner();
    return *m_cardPrefab;
}

void GenreView::Show(const UserVo& user, const GenreVo& genre) {
    FitToColumn();
    ShowHeader(genre);
    ShowCards(user, genre.Id);
    SortItems();
    m_empty->SetActive(_cards.empty());
    // ListHeight counts the rows in `_cards`, so this has to come after ShowCards. The width is
    // kept as it was.
    m_scrollLayoutElement->SetPreferredSize({m_scrollLayoutElement->PreferredSize().x, ListHeight()});
    m_scroll->SetVerticalPosition(1);
    RestartRoutine(ResizeBackground(), "ResizeBackground");
}

void GenreView::FitToColumn() {
    // Only an owner wider than the design width is changed: the view then keeps its height and
    // takes that width, instead of stretching with the screen.
    if (Owner().Size().x <= R::Resolution_x) return;
    Node& view = Owner().Child("View");
    view.SetAnchor({0.5f, 1});
    view.SetSize({R::Resolution_x, view.Size().y});
}

void GenreView::ShowHeader(const GenreVo& genre) {
    const Genre* conf = genre.Conf();
    // An unknown genre leaves the header as it was, while Show still goes on to the cards.
    if (!conf) return Log::Error("There is no genre {}", genre.Id);
    m_genreIcon->Owner().SetActive(false);
    UIUtils::SetUISprite(m_genreIcon, conf->Icon);
    m_genreName->SetText(conf->Name());
    m_genreDes->SetText(conf->Des(genre.Level));
    m_genreExp->SetText(fmt::format("<color='#F3D164FF'>{0}</color>/{1}", genre.Exp, GenreExpThreshold(genre)));
    ShowFirst(m_genreLevelStars, genre.Level);
    m_genreTip->SetText(conf->Tip());
}

void GenreView::ShowCards(const UserVo& user, const std::string& genreId) {
    // The list is emptied by the exchange while its old rows go back to the pool, so the loop
    // below starts from nothing and reuses them.
    for (const Ref<CardInGenreComponent>& row : std::exchange(_cards, {})) _pool.Release(row->Owner());
    for (const CardVoPtr& card : user.CardVos) {
        const Card* conf = ConfigMgr::Instance().Get<Card>(card->ConfId);
        // Cards without a config row are dropped here, and SortItems relies on it: it reads the
        // quality of each row without a check.
        if (!conf || !conf->HasGenre(genreId)) continue;
        _cards.emplace_back(_pool.Get().Get<CardInGenreComponent>())->Show(card, user.Dead());
    }
}

void GenreView::SortItems() {
    const auto qualityOf = [](const Ref<CardInGenreComponent>& row) {
        return ConfigMgr::Instance().Get<Card>(row->HoldCard->ConfId)->Quality;
    };
    // Rows of any other quality are left where they are.
    int position = 0;
    // One pass for each quality keeps cards of equal quality in the player's order. Qualities 1,
    // 3, 2, 3 end up as 3, 3, 2, 1 at places 1 to 4, behind the template at place 0.
    for (const int quality : {3, 2, 1}) {
        for (const Ref<CardInGenreComponent>& row : _cards) {
            if (qualityOf(row) == quality) row->Owner().SetSiblingIndex(++position);
        }
    }
}

float GenreView::ListHeight() const {
    // Short lists are measured as four rows. With rows 200 high and a spacing of 10, two cards
    // give 4 * 200 + 3 * 10 = 830, and six would give 1250, which is cut to 1100.
    const auto rows = static_cast<float>(std::max(static_cast<int>(_cards.size()), kLeastRows));
    return std::min(rows * m_cardPrefab->Size().y + (rows - 1) * m_contentLayout->Spacing(), kMostListHeight);
}

Routine GenreView::ResizeBackground() {
    // The tip's height is known only once its text has been laid out.
    co_await EndOfFrame();
    // The lower edge follows the tip with an overlap of 10: a tip 60 high puts it at 50. Both
    // sides are inset by 40.
    m_viewBg->SetOffsets({kBackgroundMargin, m_tip->Size().y - kBackgroundUnderTip}, {-kBackgroundMargin, 0});
}

}  // namespace Yoln
