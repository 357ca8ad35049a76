#pragma once

#include "core/Prelude.h"
#include "net/records/UserVo.h"

namespace Yoln {

/// The experience that completes the genre's present level, or its last one; 0 when the match names none.
int GenreExpThreshold(const GenreVo& genre);

/// One genre of a player: its icon, its experience and a pip for each level. The kit's piece is `genre_item`.
class GenreItemComponent final : public Component {
public:
    static void Describe(Fields<GenreItemComponent>& fields);

    void SetGenre(UserVoPtr user, GenreVoPtr genre);
    void Selected(bool selected);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Image> m_icon;
    Ref<Text> m_current;
    Ref<Text> m_Max;
    std::vector<Ref<Node>> m_progress;
    Ref<Node> m_selected;  // optional

    UserVoPtr _userVo;
    GenreVoPtr _genreVo;
};

}  // namespace Yoln
