/*
 * Loads the game's tables from one archive. For each table, `Load` reads an entry, decodes it as a
 * message and hands each child at tag 1 to a row reader. The readers pick fields by tag and unpack
 * the lists that are written as text. Many fill their row by position, so the order of their
 * values must follow the members in Rows.h.
 */
#include "servers/tables/Tables.h"

#include <fmt/format.h>
#include <sstream>

#include "servers/tables/Archive.h"
#include "servers/tables/Message.h"

// The numbers in this file are the tags of content/tables/schema.proto.
namespace Yoln::Servers {
namespace {

// Holds the power of a card, skill, genre or piece of equipment, and the stacking of a buff or
// mark. Genres and buffs have further fields right after it.
constexpr int kServerTag = 100;

// Empty text gives no pieces, and a separator at the end adds none: "a,,b," gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Empty text is 0, but text that does not start with a number throws.
int WholeNumber(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

// "10@20@30" gives 10 for the first star, 20 for the second and 30 from the third on. An empty
// piece between separators throws.
Stars ReadStars(const std::string& text, char separator = '@') {
    Stars stars;
    for (const std::string& number : Split(text, separator)) stars.push_back(std::stof(number));
    return stars;
}

// With a comma as separator, "I3:5,h1" gives five of "I3" and "h1" with the count 0. An empty
// entry throws, as it has no id.
std::vector<Reward> ReadRewards(const std::string& text, char separator) {
    std::vector<Reward> rewards;
    for (const std::string& entry : Split(text, separator)) {
        const auto parts = Split(entry, ':');
        rewards.push_back({parts.at(0), parts.size() > 1 ? WholeNumber(parts[1]) : 0});
    }
    return rewards;
}

// The row type follows from what `read` returns, and the rows keep the order of the message.
template <class Read>
auto ReadEach(const Message& message, int tag, Read read) {
    Table<decltype(read(message))> rows;
    for (const Message& child : message.Children(tag)) rows.push_back(read(child));
    return rows;
}

Step ReadStep(const Message& step) {
    // An absent count of times reads as 0 and is raised to 1, so that a step happens at least
    // once.
    return {step.Choice<Effect>(1), step.Choice<Amount>(2), step.Choice<Basis>(3),
            step.Choice<Stat>(4),   step.Text(5),           std::max(step.Int(6), 1)};
}

Power ReadPower(const Message& row) {
    // A row without this field yields an empty message, and so a power with no steps that triggers
    // `Never`.
    const Message power = row.Child(kServerTag);
    return {ReadEach(power, 1, ReadStep), power.Choice<Trigger>(2), ReadEach(power, 3, ReadStep)};
}

/// The seven values have consecutive tags in every row that has them.
Values ReadValues(const Message& row, int firstTag) {
    const auto at = [&](int offset) { return ReadStars(row.Text(firstTag + offset)); };
    // The order of the tags is that of the members of `Values`: from tag 6 on, number1 is at 6 and
    // threshold at 12.
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6)};
}

// The result says which list of a `Values` to replace, whatever row it belongs to. Any other name
// gives null, so test it before use.
Stars Values::*ReadField(const std::string& name) {
    if (name == "Number1") return &Values::number1;
    if (name == "Number2") return &Values::number2;
    if (name == "Pro") return &Values::chance;
    if (name == "MAX") return &Values::limit;
    if (name == "Cd") return &Values::cooldown;
    return nullptr;
}

HeroRow ReadHero(const Message& row) {
    return {.id = row.Text(1),
            .attack = row.Float(2),
            .speed = row.Float(3),
            .crit = row.Float(4),
            .critDamage = row.Float(5),
            .evasion = row.Float(6),
            .health = row.Float(7),
            .manaRate = row.Float(8),
            .hitTime = row.Float(14),
            .icon = row.Text(15),
            .goodGenres = Split(row.Text(17), ','),
            .extension = row.Text(18),
            .transformation = row.Text(20)};
}

SkillRow ReadSkill(const Message& row) {
    return {row.Text(1), row.Text(15), row.Text(16), row.Int(18), ReadValues(row, 6), ReadPower(row)};
}

HeroLevelRow ReadHeroLevel(const Message& row) {
    // The tags are out of order because the values follow the members: the hero's id at 4 comes
    // before the star at 2.
    return {row.Text(1), row.Text(4), row.Int(2), row.Text(8), ReadField(row.Text(10)), ReadStars(row.Text(11))};
}

CardRow ReadCard(const Message& row) {
    CardRow card{.id = row.Text(1),
                 .quality = row.Int(3),
                 .genres = Split(row.Text(4), ','),
                 .values = ReadValues(row, 6),
                 .levelField = ReadField(row.Text(15)),
                 .power = ReadPower(row)};
    // Levels are split before stars: "10@20|30@40" gives 10 and 20 for level 2, at index 0, and 30
    // and 40 for level 3.
    for (const std::string& value : Split(row.Text(16), '|')) card.levelValues.push_back(ReadStars(value));
    return card;
}

GenreRow ReadGenre(const Message& row) {
    auto numbers = Split(row.Text(4), '@');
    // One text holds both numbers, with commas between the levels: "10,20@5" gives number1 10 and
    // 20, and number2 5. The resize makes sure that `numbers[1]` exists when there is no "@".
    numbers.resize(2);
    const Values values{.number1 = ReadStars(numbers[0], ','),
                        .number2 = ReadStars(numbers[1], ','),
                        .cooldown = ReadStars(row.Text(kServerTag + 1))};
    return {row.Text(1), values, ReadPower(row)};
}

EquipmentRow ReadEquipment(const Message& row) {
    return {row.Text(1), row.Int(3), row.Text(4), ReadValues(row, 5), ReadPower(row)};
}

StatusRow ReadBuff(const Message& row) {
    // When absent, it reads as `Attack` with 0 per level, which changes nothing.
    const Message stacking = row.Child(kServerTag);
    return {.id = row.Text(1),
            .harmful = row.Int(kServerTag + 1) != 0,
            .maxLevel = row.Int(kServerTag + 2),
            .stat = stacking.Choice<Stat>(1),
            .perLevel = stacking.Float(2)};
}

StatusRow ReadMark(const Message& row) {
    constexpr int kHarmful = 2;
    constexpr int kLastsMatch = 1;
    const Message stacking = row.Child(kServerTag);
    return {.id = row.Text(1),
            .harmful = row.Int(3) == kHarmful,
            .lastsMatch = row.Int(5) == kLastsMatch,
            .maxLevel = row.Int(4),
            .stat = stacking.Choice<Stat>(1),
            .perLevel = stacking.Float(2)};
}

ItemRow ReadItem(const Message& row) {
    return {row.Text(1)};
}

ShopRow ReadShop(const Message& row) {
    // Rewards are separated by "@" here, but by commas in the tables of tasks, passes and
    // challenges.
    return {row.Text(1), WholeNumber(row.Text(2)), ReadRewards(row.Text(3), '@'), row.Int(4)};
}

TaskRow ReadTask(const Message& row) {
    return {row.Text(1),
            row.Int(3),
            row.Int(4),
            row.Choice<TaskAction>(6),
            row.Text(7),
            row.Int(8),
            ReadRewards(row.Text(10), ',')};
}

PassRow ReadPass(const Message& row) {
    return {row.Text(1), ReadRewards(row.Text(2), ','), ReadRewards(row.Text(3), ',')};
}

ChallengeRow ReadChallenge(const Message& row) {
    return {row.Text(1), row.Int(2), ReadRewards(row.Text(3), ',')};
}

MainLineRow ReadMainLine(const Message& row) {
    const std::string reward = row.Text(2);
    // A hero gets 0, which means the whole hero, whatever count the row has: "h1" with "5" gives
    // 0, "I3" with "5" gives 5.
    const int count = reward.starts_with('h') ? 0 : WholeNumber(row.Text(3));
    return {row.Text(1), {reward, count}, WholeNumber(row.Text(4)), row.Text(5), row.Text(7), row.Text(9)};
}

RoomTypeRow ReadRoomType(const Message& row) {
    return {row.Text(1), Split(row.Text(2), ','), row.Int(3)};
}

TierRow ReadTier(const Message& row) {
    return {row.Text(1), row.Int(3)};
}

DistrictRow ReadDistrict(const Message& row) {
    // Calls itself for the districts inside this one and ends at those that have none.
    return {row.Text(1), ReadEach(row, 3, ReadDistrict)};
}

SceneRow ReadScene(const Message& row) {
    return {row.Text(1), row.Text(3)};
}

}  // namespace

Tables Tables::Load(const std::filesystem::path& assets) {
    const auto table = [archive = assets / "bundles/configs.sd"](const std::string& name, auto readRow) {
        try {
            return ReadEach(Message(ReadArchiveEntry(archive, name + ".bytes")), 1, readRow);
        } catch (const std::exception& failure) {
            // Puts the table's name in front, since an error from a number or an enumeration would
            // not tell where it arose.
            throw std::runtime_error(fmt::format("cannot read the table \"{}\": {}", name, failure.what()));
        }
    };
    // The first table that fails ends the load, so there are never partly filled `Tables`.
    return {
        .heroes = table("hero", ReadHero),
        .skills = table("skill", ReadSkill),
        .heroLevels = table("heroLevels", ReadHeroLevel),
        .cards = table("card", ReadCard),
        .genres = table("genre", ReadGenre),
        .equipment = table("equipments", ReadEquipment),
        .buffs = table("buff", ReadBuff),
        .marks = table("mark", ReadMark),
        .items = table("item", ReadItem),
        .shop = table("shop", ReadShop),
        .tasks = table("task", ReadTask),
        .pass = table("seasonPass", ReadPass),
        .challenges = table("challenge", ReadChallenge),
        .mainLine = table("main_line", ReadMainLine),
        .roomTypes = table("main_line_ext", ReadRoomType),
        .tiers = table("duanwei", ReadTier),
        .districts = table("districts", ReadDistrict),
        .scenes = table("scene", ReadScene),
    };
}

}  // namespace Yoln::Servers
