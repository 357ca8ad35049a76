#pragma once

#include <string>
#include <string_view>

namespace Yoln {

/// Fills the placeholders of a description from a record's value text.
///
/// A placeholder is "{@", a mark (the field's name), up to three selectors of a separator and a digit, and "}". The
/// first picks a ':'-separated part and the second a ','-separated item of it; the star then picks among '@'-separated
/// variants; the third splits what is left at its own separator. With the value "100:5,10,15", "{@Number1:1,2}" reads
/// 15. A leading sign is dropped, since the sentence says which way the number goes.
///
/// A placeholder that selects nothing is logged and stays as written.
struct ConfDesParser {
    /// Fills every placeholder of `mark`. `star` counts from 0, and is -1 for a record without variants.
    static std::string Parse(std::string_view desStr, std::string_view mark, std::string_view oriValueInConf, int star);

    /// Fills the one placeholder whose text between the braces is `desConf`.
    static std::string ConfUniversalParse(std::string_view desStr, std::string_view mark,
                                          std::string_view oriValueInConf, std::string_view desConf, int star);
};

}  // namespace Yoln
