/*
 * Feeds raw bytes to the game's readers and drops what they return, so that only how a read ends
 * counts. In a fuzzer `Prepare` has to run first: it makes logged faults abort, starts the engine
 * on a stepped clock and sets `NextFrame`, without which a room cannot be played. Where a reader
 * refuses input by an exception, its target catches that. The engine, font, tables and match
 * singleton last from one input to the next, so `MatchProbe` resets the rules and the player
 * before it plays.
 */
#include "FuzzTargets.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "battle/BattleSimulator.h"
#include "battle/GameConf.h"
#include "core/config/ConfigLoader.h"
#include "core/config/ValueTexts.h"
#include "core/config/records/Card.h"
#include "core/events/EventMgr.h"
#include "engine/audio/AudioBuffer.h"
#include "engine/host/Clock.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextLayout.h"
#include "net/ServerConf.h"
#include "net/account/PackedTexts.h"
#include "net/api/JsonDataExtsions.h"
#include "net/login/LoginMgr.h"
#include "net/records/TeamVo.h"
#include "net/records/Wire.h"
#include "net/socket/Replies.h"
#include "sfs/Codec.h"
#include "sfs/Events.h"
#include "sfs/Room.h"
#include "support/game/GameStart.h"

namespace Yoln::Fuzz {

namespace {

using namespace Engine;

/// The font that the content packs, as the system's package installs it.
constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// A .ttc file packs several faces, so the path alone does not say which one is meant.
constexpr int kSimplifiedChineseFace = 2;
// The 1.0 matters: 1 / 30 in integers is 0, and the clock would stand still.
constexpr double kFrameSeconds = 1.0 / 30;
/// For the content to load, at the start.
constexpr int kMostStartFrames = 600;
/// What one input may ask of the match, so that each takes a moment.
constexpr std::size_t kMostUpdates = 16;
// With 16 updates the longest match takes 35 frames: 2 after the join, 2 for each of the other 15
// updates, 2 for a rejoin and 1 after the quit.
constexpr int kFramesPerUpdate = 2;

/// Time that moves by a frame at each `NextFrame`, so that a run repeats.
class SteppedClock final : public Clock {
public:
    double MonotonicSeconds() const override { return seconds; }
    // Rounded, not cut off: one frame gives 33 ms, and three give 100 even if the summed fractions
    // fall just short of 0.1 s.
    std::int64_t UnixMilliseconds() const override { return kStart + std::llround(seconds * 1000); }
    int UtcOffsetSeconds(std::int64_t) const override { return 0; }

    // Moved on by `NextFrame` and not set back between inputs, so later inputs start at a later
    // time.
    double seconds = 0;

private:
    static constexpr std::int64_t kStart = 1'772'424'000'000;
};

SteppedClock& FuzzClock() {
    // Built while the arguments of the `Runtime` in `Prepare` are evaluated, hence before it, and
    // so destroyed after it at exit.
    static SteppedClock clock;
    return clock;
}

// For an unsigned type -1 wraps to the largest value and the least is 0, so only two of the four
// differ.
template <class T>
constexpr std::array kExtremes{std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(), T{0}, T(-1)};

/// The same value with its number at `index` (counted depth first) made extreme; `index` then counts the numbers.
Sfs::Value WithExtreme(const Sfs::Value& value, std::size_t& index, unsigned choice) {
    return std::visit(
        [&](const auto& held) -> Sfs::Value {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, Sfs::Object>) {
                std::vector<Sfs::Member> members;
                for (const auto& [key, member] : held) members.push_back({key, WithExtreme(member, index, choice)});
                return Sfs::Object(std::move(members));
            } else if constexpr (std::is_same_v<T, Sfs::Array>) {
                std::vector<Sfs::Value> elements;
                for (const Sfs::Value& element : held) elements.push_back(WithExtreme(element, index, choice));
                return Sfs::Array(std::move(elements));
            } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                // The old value of `index` is tested, so the number that finds 0 is replaced. The
                // decrement then wraps to the largest size, which keeps the numbers after it as
                // they were.
                if (index-- != 0) return held;
                return kExtremes<T>[choice % kExtremes<T>.size()];
            } else {
                // Whatever else is held comes back unchanged and uncounted. A bool is arithmetic
                // in C++, so the branch above has to exclude it by name.
                return held;
            }
        },
        value.Data());
}

template <class... Records>
void ReadAsEach(const Sfs::Object& object) {
    (Wire::TryRead<Records>(object), ...);
}

void Unpack(const ApiResponseData& data) {
    if (data.battle) {
        data.battle->WonPercentage();
        data.battle->GetOpenBoxLighting();
    }
    if (!data.user) return;
    PackedTexts::ParseOtherInfo(data.user->other_info);
    PackedTexts::ParseProps(data.user->props);
    if (const auto box = JsonDataExtsions::ParseBoxInfo(data.user->box_info)) box->NextFullStampSeconds();
}

void FillIn(const IConfigSerializable& row) {
    constexpr int kStars[] = {ValueTexts::kNoStar, 0, 2};
    // Three separate tests, not a chain: a row that is of several of these types is read as each
    // of them.
    if (const auto* values = dynamic_cast<const ValueTexts*>(&row)) {
        // The row's own text stands in for its description, which would come from the translations.
        for (const int star : kStars) values->FormatDesc(row.Id(), star);
    }
    if (const auto* effect = dynamic_cast<const VfxText*>(&row)) {
        effect->VfxType();
        effect->VfxName();
        effect->VfxObj();
    }
    if (const auto* card = dynamic_cast<const Card*>(&row)) {
        card->Genre();
        for (int level = 1; level <= 4; ++level) card->AtLevel(level);
    }
}

}  // namespace

/// Plays the parts of a join that come from the server, and quits, on the match object's own members.
struct MatchProbe {
    static void Play(const Sfs::Object& input) {
        // A room's rules stay for the rest of a run; an input must not leave them to the next.
        Service<GameConf>() = {};
        LoginMgr::Instance().InfoVo = std::make_shared<UserInfoVO>();
        LoginMgr::Instance().InfoVo->user_id = Wire::TryRead<std::string>(input, "me").value_or("");

        auto updates = Wire::TryRead<std::vector<Sfs::Object>>(input, "updates").value_or(std::vector<Sfs::Object>());
        // `front()` below needs at least one update. Returning here comes before the match is
        // touched, so there is nothing to quit.
        if (updates.empty() || updates.size() > kMostUpdates) return;
        BattleSimulator& match = BattleSimulator::Instance();
        match._characters = Node::Create("Characters", match.Owner());
        auto room = std::make_shared<Sfs::Room>(Sfs::Room{.name = "Fuzzed", .group = GameConf::GROUP_SIMULATE});
        room->variables = updates.front();
        match.FollowRoom(room->variables);
        match.OnUserCreated(
            {.success = true,
             .users = Wire::TryRead<std::vector<UserVoPtr>>(input, "users").value_or(std::vector<UserVoPtr>())});
        Run(kFramesPerUpdate);

        for (const Sfs::Object& update : std::span(updates).subspan(1)) {
            // Each update gets its own copy of the room, so one that an earlier event still holds
            // does not change. The variables are put in before the dispatch, because listeners are
            // handed the room together with the changed names.
            auto next = std::make_shared<Sfs::Room>(*room);
            std::vector<std::string> changed;
            for (const auto& [name, value] : update) {
                next->variables.Put(name, value);
                changed.push_back(name);
            }
            room = next;
            Dispatch(EventConst::RoomVariablesUpdate, Sfs::RoomVariablesEvent{room, std::move(changed)});
            Run(kFramesPerUpdate);
        }
        // Asked after the updates, since they decide whether a fight is running by now.
        if (Wire::TryRead<bool>(input, "rejoin").value_or(false) && match._status == R::BattleStatus::Battle) {
            match.RejoinFight(room->variables);
            Run(kFramesPerUpdate);
        }
        match.FlushReplay();
        match.Quit();
        DestroyImmediate(match.Owner());
        Run(1);
    }

    static void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) NextFrame();
    }
};

void Frames(std::string_view bytes) {
    Sfs::FrameReader reader;
    try {
        // In two pieces, because frames arrive split.
        for (const std::string_view piece : {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)}) {
            // One reader takes both pieces, 5 bytes as 2 and 3, so a message cut at the middle is
            // completed by the second. An error in the first piece ends the run before the second
            // is fed.
            reader.Feed(Sfs::Bytes(piece.begin(), piece.end()));
            while (const auto message = reader.Next()) {
                ReadAsEach<UserVo, UserReply, UserList, CreateUserReply, MembersReply, EquipmentReply>(message->params);
                message->params.ToJson();
            }
        }
    } catch (const Sfs::Error&) {
        // The expected way to refuse a stream.
    }
}

void Account(std::string_view bytes) {
    using namespace JsonDataExtsions;
    // These first readers stand outside the `try`: bad input must not make them throw, and even a
    // `MalformedReply` from them would escape.
    TeamVo().ParseFromJson(bytes);
    const Json data = ParseJson(bytes);
    ServerConf::FromJson(data);
    // The first refusal ends the block, so the readers further down see only data that those
    // before them accepted.
    try {
        ApiResponseData records;
        Map(data, records);
        Unpack(records);
        CastAsOrNull<MallVO>(data, "user_shop");
        CastAs<std::vector<RankingVO>>(data, "rank");
        CastAs<std::vector<TaskWeeklyVOPtr>>(data, "daily");
        for (const MailVOPtr& mail : CastAs<std::vector<MailVOPtr>>(data, "mails")) mail->Attachment();
    } catch (const MalformedReply&) {
        // The expected way to refuse a reply.
    }
}

void RichText(std::string_view bytes) {
    static const FontPtr font = [] {
        std::ifstream file(kFontFile, std::ios::binary);
        return Font::FromFile({std::istreambuf_iterator<char>(file), {}}, kSimplifiedChineseFace);
    }();
    if (bytes.size() < 3) return;
    // By way of unsigned char, as a plain char may be signed and turn 200 into -56. Bytes 10, 100,
    // 50 give tags on, a box of 400 by 100, a scale of 0.25 + 2 / 2 = 1.25 and a last typesetter
    // argument of 1 + 2 / 4 = 1.5.
    const auto setting = [&](int index) { return static_cast<float>(static_cast<unsigned char>(bytes[index])); };
    const bool tags = setting(0) < 128;
    const float width = setting(1) == 255 ? std::numeric_limits<float>::infinity() : setting(1) * 4;
    const Vec2 box{width, setting(2) * 2};
    const float scale = 0.25f + std::fmod(setting(0), 8) / 2;

    const Typesetter typesetter(Markup::Parse(bytes.substr(3), tags), font, 24, 1 + std::fmod(setting(2), 3) / 4);
    TextLayout layout = typesetter.Set(width, scale);
    if (!layout.FitsIn(box)) typesetter.Cut(layout, box);
    // Parsed with tags on whatever the first byte chose, since escaped text matters only where
    // tags are read.
    Markup::Parse(Markup::Escape(bytes.substr(3)), true);
}

void Tables(std::string_view bytes) {
    static const auto tables = ConfigLoader::AllTables();
    for (const auto& table : tables) {
        // No table is named in the input, so each one tries the same bytes; a null result means
        // that it refused them.
        const auto rows = table->DataList(bytes);
        if (!rows) continue;
        for (const auto& row : *rows) FillIn(*row);
    }
}

void RoomVariables(std::string_view bytes) {
    Sfs::Object input;
    try {
        input = Sfs::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    } catch (const Sfs::Error&) {
        return;
    }
    // Kept out of the `try`, so that an `Sfs::Error` thrown during play escapes instead of passing
    // for undecodable input.
    MatchProbe::Play(input);
}

std::size_t MakeANumberExtreme(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    try {
        const Sfs::Value input = Sfs::Decode({data, size});
        // A dry run counts the numbers: starting at the largest size, `index` cannot reach 0, and
        // what it lost is the count.
        std::size_t numbers = std::numeric_limits<std::size_t>::max();
        WithExtreme(input, numbers, 0);
        numbers = std::numeric_limits<std::size_t>::max() - numbers;
        if (numbers == 0) return 0;
        // The remainder picks the number and the quotient the extreme: with 3 numbers, seed 7
        // gives index 1 and choice 2, which is 0.
        std::size_t index = seed % numbers;
        const Sfs::Bytes changed = Sfs::Encode(WithExtreme(input, index, seed / numbers).As<Sfs::Object>());
        // Checked before the copy, so a result that is too long leaves the caller's buffer as it
        // was for another mutation.
        if (changed.size() > maxSize) return 0;
        std::ranges::copy(changed, data);
        return changed.size();
    } catch (const Sfs::Error&) {
        return 0;
    }
}

void Prepare() {
    // A logged fault is a finding, as it is in the tests.
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Fault) return;
        std::fprintf(stderr, "Logged fault: %.*s\n", static_cast<int>(line.size()), line.data());
        std::abort();
    });
    // Headless, on the built content, as the tests run it. It ends at exit, and with it what the inputs left.
    static const Runtime run(
        {.assetsDir = "build/test/share/yoln", .dataDir = "build/fuzz/data", .clock = &FuzzClock(), .headless = true});
    // Set before `StartGame`, whose waiting runs on it. The clock moves first, so the step already
    // sees the new time.
    NextFrame = [] {
        FuzzClock().seconds += kFrameSeconds;
        Step(false);
    };
    const auto waitUntil = [](const std::function<bool()>& condition) {
        // At most 600 frames, 20 seconds of stepped time, with a last look at the condition after
        // the final one.
        for (int frame = 0; frame < kMostStartFrames; ++frame) {
            if (condition()) return true;
            NextFrame();
        }
        return condition();
    };
    if (!Testing::StartGame(waitUntil)) {
        std::fprintf(stderr, "The game's content did not load\n");
        std::abort();
    }
}

void Templates(std::string_view bytes) {
    try {
        const TemplatePtr made = Template::Parse(bytes);
        // The copy goes at once, or the scene would grow with every input.
        DestroyImmediate(Instantiate(*made, made->Root()));
    } catch (const std::exception&) {
        // A template that cannot be read is refused with the reason.
    }
}

void Media(std::string_view bytes) {
    const auto refused = [](const auto& read) {
        try {
            read();
        } catch (const std::exception&) {
            // A file that cannot be read is refused with the reason.
        }
    };
    refused([&] { Model::Parse(bytes); });
    // Not wrapped like its neighbours: an exception from here escapes.
    Picture::Decode(bytes);
    refused([&] { Recording::Decode(bytes); });
    refused([&] {
        const FontPtr font = Font::FromFile(std::string(bytes));
        // The loop also visits the literal's closing zero, so three glyphs are drawn, the last for
        // character 0.
        for (const char32_t character : U"A\u4E2D") font->Rasterise(font->GlyphFor(character).index, 24, 2, 0.5f);
    });
}

}  // namespace Yoln::Fuzz
