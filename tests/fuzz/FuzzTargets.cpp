#include "FuzzTargets.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/config/ConfigLoader.h"
#include "core/config/ValueTexts.h"
#include "core/config/records/Card.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextLayout.h"
#include "net/ServerConf.h"
#include "net/account/PackedTexts.h"
#include "net/api/JsonDataExtsions.h"
#include "net/records/TeamVo.h"
#include "net/records/Wire.h"
#include "net/socket/Replies.h"
#include "sfs/Codec.h"

namespace Yoln::Fuzz {

namespace {

using namespace Engine;

/// The font that the content packs, as the system's package installs it.
constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSimplifiedChineseFace = 2;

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

void Frames(std::string_view bytes) {
    Sfs::FrameReader reader;
    try {
        // In two pieces, because frames arrive split.
        for (const std::string_view piece : {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)}) {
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
    TeamVo().ParseFromJson(bytes);
    const Json data = ParseJson(bytes);
    ServerConf::FromJson(data);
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
    const auto setting = [&](int index) { return static_cast<float>(static_cast<unsigned char>(bytes[index])); };
    const bool tags = setting(0) < 128;
    const float width = setting(1) == 255 ? std::numeric_limits<float>::infinity() : setting(1) * 4;
    const Vec2 box{width, setting(2) * 2};
    const float scale = 0.25f + std::fmod(setting(0), 8) / 2;

    const Typesetter typesetter(Markup::Parse(bytes.substr(3), tags), font, 24, 1 + std::fmod(setting(2), 3) / 4);
    TextLayout layout = typesetter.Set(width, scale);
    if (!layout.FitsIn(box)) typesetter.Cut(layout, box);
    Markup::Parse(Markup::Escape(bytes.substr(3)), true);
}

void Tables(std::string_view bytes) {
    static const auto tables = ConfigLoader::AllTables();
    for (const auto& table : tables) {
        const auto rows = table->DataList(bytes);
        if (!rows) continue;
        for (const auto& row : *rows) FillIn(*row);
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
    static const Runtime run({.assetsDir = "build/test/share/yoln", .dataDir = "build/fuzz/data", .headless = true});
}

void Templates(std::string_view bytes) {
    try {
        const TemplatePtr made = Template::Parse(bytes);
        DestroyImmediate(Instantiate(*made, made->Root()));
    } catch (const std::exception&) {
        // A template that cannot be read is refused with the reason.
    }
}

}  // namespace Yoln::Fuzz
