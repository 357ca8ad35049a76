#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace Yoln {
class BattleSimulator;
struct UserVo;
}  // namespace Yoln

/// Constants that the whole game shares. Colours are 0xRRGGBBAA, for `ColorHelper::HexToColor`.
namespace Yoln::R {

/// The tolerance of comparisons with zero and one.
inline constexpr float EPSILON = 1e-6f;

/// The reference screen, in UI units.
inline constexpr float Resolution_x = 1080;
inline const Engine::Vec2 Resolution{Resolution_x, 2300};

inline constexpr std::string_view AssetsPath = "/assets/";

enum class BattleStatus { Matching, Voting, Ready, GoFighting, Battle, GoHome, Finished, SelectEquipment };

/// The server sends a status by its member's name.
std::optional<BattleStatus> BattleStatusNamed(std::string_view name);
/// The localised title of a status; `Voting` has none.
std::string ParseStatus(BattleStatus status);

namespace TipColor {
inline constexpr std::uint32_t CountdownWarning = 0xFF0000FF;
}  // namespace TipColor

namespace BubbleColor {
inline constexpr std::uint32_t White = 0xFFFFFFFF;
inline constexpr std::uint32_t Red = 0xE63946FF;
inline constexpr std::uint32_t ZhongDu = 0x77D970FF;
inline constexpr std::uint32_t Green = 0xA5DD9BFF;
inline constexpr std::uint32_t Blue = 0x35B9D8FF;
inline constexpr std::uint32_t Crit = 0xF5AD22FF;
inline constexpr std::uint32_t MagicCrit = 0x5AA6EBFF;
inline constexpr std::uint32_t MagicDmg = 0x5AA6EBFF;
inline constexpr std::uint32_t RealDmg = 0xFFFFFFFF;
inline constexpr std::uint32_t Ignore = 0xF5AD22FF;
}  // namespace BubbleColor

namespace ReportColor {
inline constexpr std::uint32_t Blue = 0x57A8FAFF;
inline constexpr std::uint32_t Pink = 0xFFA8B8FF;
inline constexpr std::uint32_t DeepRed = 0xBE3144FF;
inline constexpr std::uint32_t DeepBlue = 0x2950B0FF;
inline constexpr std::uint32_t Green = 0x62D2A2FF;
inline constexpr std::uint32_t Crit = 0xFCE38AFF;
inline constexpr std::uint32_t SkillActive = 0x35B9D8FF;
inline constexpr std::uint32_t Miss = 0xA595EFFF;
inline constexpr std::uint32_t MissWhat = 0x35B9D8FF;
}  // namespace ReportColor

namespace BuffColor {
inline constexpr std::uint32_t Red = 0xFF0000FF;
inline constexpr std::uint32_t Green = 0x77D970FF;
}  // namespace BuffColor

namespace GenreColor {
inline constexpr std::uint32_t GoldCard = 0xE1C65AFF;
inline constexpr std::uint32_t PurpleCard = 0xA387FFFF;
inline constexpr std::uint32_t BlueCard = 0xFFFFFFFF;
}  // namespace GenreColor

namespace UserInBattle {
inline constexpr std::uint32_t Won = 0xFF6666FF;
inline constexpr std::uint32_t Lost = 0x6AD4DDFF;
inline constexpr std::uint32_t Safe = 0x90F87AFF;
inline constexpr std::uint32_t Warning = 0xFFF100FF;
inline constexpr std::uint32_t Danger = 0xFF2121FF;
inline constexpr std::uint32_t Self = 0xFEF955FF;
inline constexpr std::uint32_t Mirror = 0x11BFFFFF;

/// A player's name as the viewer sees it: their own, a mirror's, a sworn enemy's, or white. The match may be null.
Engine::Color UserNameColor(const BattleSimulator* battleSimulator, const std::string& selfUserId,
                            const UserVo& userVo);
}  // namespace UserInBattle

}  // namespace Yoln::R
