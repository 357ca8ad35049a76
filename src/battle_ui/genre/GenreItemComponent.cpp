/*
 * Shows a genre's icon, experience and level pips, and works out the experience threshold that
 * `GenreView` uses as well. An item clears its own mark when CloseGenreView is sent.
 */
#include "battle_ui/genre/GenreItemComponent.h"

#include <algorithm>

#include "battle/GameConf.h"
#include "battle_ui/Figures.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

int GenreExpThreshold(const GenreVo& genre) {
    const GameConf& conf = GameConf::Current();
    // Levels index the table from 0, and the last level reuses the last entry: with a maximum of
    // 3, levels 2 and 3 both read entry 2. A negative level or a table too short gives 0.
    const int level = std::min(genre.Level, conf.GENRE_LEVEL_MAX - 1);
    return level >= 0 && level < std::ssize(conf.GENRE_EXP_LEVELS) ? conf.GENRE_EXP_LEVELS[level] : 0;
}

void GenreItemComponent::Describe(Fields<GenreItemComponent>& fields) {
    fields.Add("m_icon", &GenreItemComponent::m_icon)
        .Add("m_current", &GenreItemComponent::m_current)
        .Add("m_Max", &GenreItemComponent::m_Max)
        .Add("m_progress", &GenreItemComponent::m_progress)
        .Add("m_selected", &GenreItemComponent::m_selected);
}

void GenreItemComponent::OnCreate() {
    Listen(EventConst::CloseGenreView, *this, [this] { Selected(false); });
}

void GenreItemComponent::OnDestroy() {
    UnlistenAll(*this);
}

void GenreItemComponent::SetGenre(UserVoPtr user, GenreVoPtr genre) {
    _userVo = std::move(user);
    _genreVo = std::move(genre);
    UIUtils::SetUIGenre(m_icon, nullptr, _genreVo->Id);
    m_current->SetText(std::to_string(_genreVo->Exp));
    // The slash belongs to this text, so 12 of 20 is shown as "12" beside "/20".
    m_Max->SetText(fmt::format("/{0}", GenreExpThreshold(*_genreVo)));
    ShowFirst(m_progress, _genreVo->Level);
}

void GenreItemComponent::Selected(bool selected) {
    if (m_selected) m_selected->SetActive(selected);
}

}  // namespace Yoln
