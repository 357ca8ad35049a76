#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Yoln::Engine {

/// A text with its tags worked in.
struct StyledText {
    struct Style {
        std::optional<Color> color;
        std::optional<float> size;
    };

    std::u32string characters;
    /// One for each character.
    std::vector<Style> styles;
};

namespace Markup {

/// Anything that is not a well-formed tag, and everything when `tags` is off, is taken as it stands.
StyledText Parse(std::string_view text, bool tags);
/// Swaps each '<' for a stand-in that is drawn the same but never opens a tag.
std::string Escape(std::string_view plain);

}  // namespace Markup
}  // namespace Yoln::Engine
