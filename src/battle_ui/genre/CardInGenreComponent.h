#pragma once

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "net/records/CardRecords.h"

namespace Yoln {

/// An owned card in the list of a `GenreView`.
class CardInGenreComponent final : public Component {
public:
    static void Describe(Fields<CardInGenreComponent>& fields);

    /// The cards of a player who is out are shown grey and faint.
    void Show(CardVoPtr cardVo, bool userDead);

    CardVoPtr HoldCard;

private:
    Ref<Image> m_icon;
    Ref<Text> m_name;
    Ref<Text> m_des;
    std::vector<Ref<Node>> m_stars;
    Ref<Node> m_max;
    MaterialPtr _grayMaterial;
};

}  // namespace Yoln
