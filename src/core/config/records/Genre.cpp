/*
 * Describes a genre row and builds its texts, filling the description's placeholders with the
 * values of all levels.
 */
#include "core/config/records/Genre.h"

#include <fmt/format.h>

#include "core/localize/i18n.h"
#include "core/util/Strings.h"

namespace Yoln {

ProtoSchema<Genre> Genre::Schema() {
    return {"Genre", {{1, &Genre::id}, {2, &Genre::des}, {3, &Genre::Icon}, {4, &Genre::Number}, {5, &Genre::tip}}};
}

std::string Genre::Name() const {
    return i18n::_("genre_name_" + id, "");
}

std::string Genre::Tip() const {
    return i18n::_("genre_tip_" + id, "");
}

// With `Number` "2,4,6@1,2,3" and level 2, {Number1} becomes 2/4/6 with the 4 coloured, and
// {Number2} becomes 1/2/3 with the 2 coloured.
std::string Genre::Des(int level) const {
    std::string text = i18n::_("genre_des_" + id, "");
    for (const int part : {0, 1}) {
        auto values = Split(Piece(Number, '@', part).value_or(""), ',');
        if (values.empty()) continue;
        // Levels count from 1 and indexes from 0; level 0 or one past the list highlights nothing.
        if (level > 0 && level <= std::ssize(values)) {
            values[level - 1] = fmt::format("<color='#F3D164FF'>{}</color>", values[level - 1]);
        }
        text = ReplaceAll(text, fmt::format("{{Number{}}}", part + 1), fmt::format("{}", fmt::join(values, "/")));
    }
    return text;
}

}  // namespace Yoln
