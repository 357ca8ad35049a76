#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

/// What the fuzzers feed. Each takes any bytes and returns; a crash, a hang or an escaping exception is a finding.
namespace Yoln::Fuzz {

/// For a fuzzer: starts the engine and the game, once, before the first input.
void Prepare();
/// For a fuzzer: puts an extreme number (the largest, the least, 0, -1) in place of one number of an input that is an
/// encoded object, where faults of arithmetic lie and where random changes of bytes seldom go. Answers the new size,
/// or 0 when the input is no such object or has no number.
std::size_t MakeANumberExtreme(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);
/// Runs one frame of the engine that `Prepare`, or a test, started. The targets that play the game call it.
inline std::function<void()> NextFrame;

/// A game server's stream, down to the records inside its messages.
void Frames(std::string_view bytes);
/// The "data" of an account reply, down to its packed texts.
void Account(std::string_view bytes);
/// A text with tags, set in lines and cut to a box. The first three bytes choose the settings.
void RichText(std::string_view bytes);
/// The file of a configuration table, read as each table, with the texts in its rows filled in and split.
void Tables(std::string_view bytes);
/// A template in its packed form, and a copy of it made.
void Templates(std::string_view bytes);
/// A battle room that the match object joins and follows, given as an encoded object: "users", the players that the
/// join finds; "me", the local player's id; "updates", changes of the room's variables, the first being the room at
/// the join and each other arriving as one "RoomVariablesUpdate"; and "rejoin", to join the fight that they leave
/// running. What is left of a replay is then applied at once, and the match is quit.
void RoomVariables(std::string_view bytes);
/// A file of an asset archive or a download, read as each kind of media: a model, a picture, a sound and a font, whose
/// first glyphs are drawn.
void Media(std::string_view bytes);

}  // namespace Yoln::Fuzz
