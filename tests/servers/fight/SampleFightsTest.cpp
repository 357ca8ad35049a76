/*
 * Builds fighters at random, lets them duel, and replays the resulting actions from the receiving
 * end, knowing only the starting records and what the actions say. Replay sets up both heroes from
 * their records, applies the frames in order, and at the end compares the winner it worked out
 * with the duel's own. The fixture loads the tables and draws fighters from a seeded generator, so
 * what Build makes depends on the draws before it. The remaining tests compare whole action lists
 * for equal and different seeds, and pit a hero with cards against one without.
 */
#include <gmock/gmock.h>

#include <set>

#include "servers/common/Random.h"
#include "servers/fight/Action.h"
#include "servers/fight/Duel.h"
#include "servers/tables/Tables.h"

namespace Yoln::Servers {
namespace {

/// A hero as the client knows it: from its record and the actions alone.
struct Shown {
    float health = 0;
    float limit = 0;
    bool reviving = false;  ///< from its fall until its next attack
    // While this is set, health at or below zero is not taken as a defeat in Follow.
    bool down = false;
    std::map<std::string, float> pets;
    // Keyed by kind and id together, so that a buff and a mark with the same id stay apart, as in
    // "buff5" and "mark5".
    Levels statuses;
};

/// Follows a duel by the client's rules, and fails where the client would go wrong.
class Replay {
public:
    Replay(const Tables& tables, const Fighter& first, const Fighter& second) : _ids{first.id, second.id} {
        for (const Fighter* fighter : {&first, &second}) {
            const Sfs::Object record = HeroRecord(tables, *fighter);
            _heroes[fighter->id] = {record.Get<float>("2"), record.Get<float>("18")};
        }
    }

    // Health is looked at only after a whole frame has been applied, so a hero may reach zero and
    // be announced as reviving within one frame. A hero at zero or less that is not down loses to
    // side 1 - side. If that never happens, winner stays empty and has to match a duel without a
    // winner.
    void Follow(const Duel& duel) {
        std::optional<int> winner;
        for (const auto& frame : duel.actions) {
            ASSERT_FALSE(winner) << "frames follow the end";
            for (const Sfs::Object& action : frame) {
                Apply(action);
                // Apply reports through EXPECT, which does not stop anything, so this stops the
                // replay at the first action that went wrong and prints it.
                ASSERT_FALSE(::testing::Test::HasFailure()) << action.ToJson();
            }
            for (const int side : {0, 1}) {
                const Shown& hero = _heroes[_ids[side]];
                if (hero.health > 0 || hero.down) continue;
                // A fall ends the duel only if the rival has not fallen in the same frame and is
                // not waiting to revive.
                ASSERT_FALSE(winner || hero.reviving || _heroes[_ids[1 - side]].reviving);
                winner = 1 - side;
            }
        }
        EXPECT_EQ(winner, duel.winner);
    }

private:
    void Apply(const Sfs::Object& action) {
        const auto type = static_cast<ActionType>(action.Get<int>("0"));
        Shown& hero = _heroes.at(action.Get<std::string>("4"));
        Shown& target = _heroes.at(action.Get<std::string>("5"));
        EXPECT_EQ(action.Get<int>("29") == -1, !action.Contains("16"));
        EXPECT_TRUE(type == ActionType::MpAdd || (action.Get<float>("31") > 0 && action.Get<float>("6") > 0));

        switch (type) {
            case ActionType::Attack:
                // An attack that carries field 38, which names the pet in AddPet, does not end the
                // hero's revival.
                if (!action.Contains("38")) hero.reviving = hero.down = false;
                break;
            case ActionType::WillRevive: hero.reviving = hero.down = true; break;
            case ActionType::AddPet:
                // The second value from emplace is false for a key already present, so adding the
                // same pet twice fails.
                EXPECT_TRUE(target.pets.emplace(action.Get<std::string>("38"), action.Get<float>("10")).second);
                break;
            case ActionType::BuffLevelModify: Restack(target, "buff", action.Get<Sfs::Object>("20")); break;
            case ActionType::SyncMark: Restack(target, "mark", action.Get<Sfs::Object>("30")); break;
            case ActionType::MpModify: EXPECT_EQ(&hero, &target); break;
            // Falls through both cases below, and so also sets the health. The limit has to move
            // first, because ChangeHealth expects health within it: at 100 of 100, a rise of 20
            // with a new health of 120 passes only once the limit is 120. With field 40 the change
            // is a pet's, whose limit is not kept.
            case ActionType::HpUpperLimitModify:
                if (!action.Contains("40")) target.limit += action.Get<float>("19");
                [[fallthrough]];
            case ActionType::HpAdd: EXPECT_EQ(&hero, &target); [[fallthrough]];
            case ActionType::BeHit:
            case ActionType::BuffDamage: ChangeHealth(target, action); break;
            default: break;
        }
    }

    // Stores the new level from field 2 and expects the level it replaces to equal field 1. A
    // change from 1 to 2 that comes twice therefore fails the second time, when the stored level
    // is already 2.
    static void Restack(Shown& target, const std::string& kind, const Sfs::Object& change) {
        const int before = std::exchange(target.statuses[kind + change.Get<std::string>("0")], change.Get<int>("2"));
        EXPECT_EQ(before, change.Get<int>("1"));
    }

    static void ChangeHealth(Shown& target, const Sfs::Object& action) {
        const std::string* pet = action.Find<std::string>("40");
        float& health = pet ? target.pets.at(*pet) : target.health;
        // Health below zero counts as zero here: after -5, a rise to 30 starts from 0, and field
        // 9, if present, must say 0.
        const float before = std::max(std::exchange(health, action.Get<float>("10")), 0.f);
        EXPECT_EQ(action.GetOr("9", before), before);
        EXPECT_LE(target.health, target.limit);
        // The change must divide evenly by field 42, or by 1 if that is absent. A drop from 100 to
        // 40 passes with 3, and fails with 7, which leaves 4.
        EXPECT_EQ(std::fmod(before - health, action.GetOr("42", 1)), 0) << "the client would print a fraction";
    }

    std::array<std::string, 2> _ids;
    std::map<std::string, Shown> _heroes;
};

class SampleFightsTest : public ::testing::Test {
protected:
    /// Some cards of any genre, as a player might hold in the middle of a match.
    Fighter Build(std::string id, std::string heroId, std::size_t cards) {
        Fighter fighter{.id = std::move(id), .heroId = std::move(heroId), .star = random.Between(1, 4)};
        for (const CardRow& card : random.Sample<CardRow>(tables.cards, cards)) {
            fighter.cards.push_back({card.id, 1, random.Between(1, 6)});
            // Only a card's first genre counts, and a repeated one sets the same key again. Eight
            // cards with five different first genres thus raise the level by 5.
            fighter.genres[card.genres.front()] = 1;
        }
        fighter.level += fighter.genres.size();
        if (cards > 0) fighter.equipment = {random.Pick(tables.equipment).id};
        return fighter;
    }

    const Tables tables = Tables::Load("build/assets");
    // GoogleTest makes a new fixture for each test, so each starts from this seed. One more draw
    // in Build changes the fighters that follow it.
    Random random{7};
};

TEST_F(SampleFightsTest, TheClientCanFollowEveryFightAndSeesEveryKindOfAction) {
    constexpr int kFights = 150;
    std::set<int> types;
    std::set<std::string> keys;
    int middling = 0;
    int drawn = 0;
    for (int fight = 0; fight < kFights; ++fight) {
        const Fighter first = Build("a", random.Pick(tables.heroes).id, 8);
        const Fighter second = Build("b", random.Pick(tables.heroes).id, 8);
        // The number printed on failure is also the seed, but the fighters come from the draws of
        // earlier fights too, so the seed alone does not bring a fight back.
        const Duel duel = Fight(tables, first, second, fight);
        ASSERT_NO_FATAL_FAILURE(Replay(tables, first, second).Follow(duel)) << "fight " << fight;

        middling += duel.Seconds() >= 10 && duel.Seconds() <= 25;
        drawn += !duel.winner;
        for (const Sfs::Object& action : duel.actions | std::views::join) {
            types.insert(action.Get<int>("0"));
            for (const Sfs::Member& member : action) keys.insert(member.key);
        }
    }
    EXPECT_THAT(types, ::testing::SizeIs(static_cast<int>(ActionType::Count)));
    EXPECT_THAT(keys, ::testing::IsSupersetOf({"1", "2", "13", "14", "15", "18", "36", "37", "38", "40", "42"}));
    // Of 150 fights, more than 90 must last from 10 to 25 seconds, and fewer than 30 may end
    // without a winner.
    EXPECT_GT(middling, kFights * 6 / 10);
    EXPECT_LT(drawn, kFights * 2 / 10);
}

TEST_F(SampleFightsTest, TheSeedDecidesTheFight) {
    const Fighter first = Build("a", "h1", 8);
    const Fighter second = Build("b", "h8", 8);
    EXPECT_TRUE(Fight(tables, first, second, 1).actions == Fight(tables, first, second, 1).actions);
    EXPECT_FALSE(Fight(tables, first, second, 1).actions == Fight(tables, first, second, 2).actions);
}

TEST_F(SampleFightsTest, EveryHeroBeatsABareRivalOnceItHasCards) {
    for (const HeroRow& hero : tables.heroes) {
        // The bare rival is side 0 and the hero with cards side 1, so a duel without a winner
        // fails as well.
        const Duel duel = Fight(tables, Build("a", random.Pick(tables.heroes).id, 0), Build("b", hero.id, 8), 1);
        EXPECT_EQ(duel.winner, 1) << hero.id;
    }
}

}  // namespace
}  // namespace Yoln::Servers
