#pragma once

#include <cstdint>
#include <string>

namespace Yoln {

struct Action;

/// How an action of a fight reads as a floating number.
namespace BubbleStyle {

/// Whether the action changed anything worth a number.
bool CanNewBubble(const Action& action);
/// Of one hit, without its lightning part, which has a number of its own.
std::string ParseMsg(const Action& action);
/// As 0xRRGGBBAA.
std::uint32_t ParseColor(const Action& action);
int ParseFontSize(const Action& action);
/// A sprite of the atlas "UI", or empty.
std::string ParseIcon(const Action& action);

bool HasDian(const Action& action);
std::string ParseDianMsg(const Action& action);

}  // namespace BubbleStyle

}  // namespace Yoln
