/*
 * Plays a duel between two heroes one frame at a time and collects the actions of each frame in
 * _duel. Play opens a frame, then hands it either to Tick, which takes both sides through
 * regeneration, poison and frost, pets and moves, or to AwaitRevival while a fallen hero is
 * getting up. Frame() grows with every frame but _clock only in Tick, so stuns, cooldowns and
 * other deadlines wait out a revival. Record writes into the newest frame, so nothing may be
 * recorded before Play has opened one.
 */
#include "servers/fight/Arena.h"

#include <algorithm>

#include "servers/tables/Tables.h"

namespace Yoln::Servers {

using namespace ActionKey;

namespace {

// In frames.
constexpr int kManaInterval = 6;
constexpr int kPoisonInterval = kFramesPerSecond;
constexpr int kFrostInterval = 2 * kFramesPerSecond;
constexpr int kPetInterval = 45;
constexpr int kPetShotFlight = 9;
constexpr int kRisesAfter = 40;
constexpr int kResumesAfter = 65;

constexpr float kPetDamage = 10;

}  // namespace

Arena::Arena(const Tables& tables, const Fighter& first, const Fighter& second, std::uint64_t seed)
    : _tables(tables), _random(seed), _heroes{Combatant(tables, first), Combatant(tables, second)} {}

Duel Arena::Play() && {
    // A revival may run past the time limit, so a fallen hero still gets up before the loop ends.
    // If time runs out with both standing, no winner is set.
    while (!_duel.winner && (_fallen || Frame() < kTimeLimitSeconds * kFramesPerSecond)) {
        // From here on Frame() counts the new frame, so the first one is 1.
        _duel.actions.emplace_back();
        if (Frame() == kOvertimeSeconds * kFramesPerSecond) {
            for (const Combatant& hero : _heroes) Record(ActionType::Overtime, hero, hero);
        }
        _fallen ? AwaitRevival() : Tick();
    }
    for (const int side : {0, 1}) {
        for (const auto& [id, level] : _heroes[side].marks) {
            if (_tables.marks.Get(id).lastsMatch) _duel.marks[side][id] = level;
        }
    }
    return std::move(_duel);
}

Sfs::Object Arena::Record(ActionType type, const Combatant& hero, const Combatant& target, const Cause& cause) {
    Sfs::Object action{{kType, static_cast<int>(type)},
                       {kHero, hero.id},
                       {kTarget, target.id},
                       {kCauseType, static_cast<int>(cause.type)}};
    // The client takes these over from every other type of action, and would read their absence as 0.
    if (type != ActionType::MpAdd)
        action.Put(kAttack, hero.Attack()).Put(kSpeed, hero.Speed()).Put(kSpeedAfter, target.Speed());
    if (cause.type != Cause::Type::None) action.Put(kCauseId, cause.id);
    if (cause.passive) action.Put(kIsPassive, true);
    _duel.actions.back().push_back(action);
    return action;
}

void Arena::Tick() {
    ++_clock;
    // Whoever goes first wins a photo finish, so it must not always be the same side.
    Combatant& first = _heroes[_random.Between(0, 1)];
    const auto sides = {&first, &Foe(first)};
    if (_clock == 1) {
        for (Combatant* hero : sides) Begin(*hero);
    }
    for (Combatant* hero : sides) {
        // Deadlines start at 0 and the clock at 1, so a hero that was never silenced records
        // nothing. The clock moves by one per Tick, so this equality cannot be skipped over.
        if (hero->silencedUntil == _clock) Record(ActionType::CancelSilence, *hero, *hero);
    }
    for (Combatant* hero : sides) {
        for (const auto phase : {&Arena::Regenerate, &Arena::Afflict, &Arena::RunPets, &Arena::Act}) {
            // Asked again before each phase, since the one before may have felled a hero.
            if (!Halted()) (this->*phase)(*hero);
        }
        Fire(*hero, Trigger::Timer);
    }
}

void Arena::Begin(Combatant& hero) {
    for (Ability& ability : hero.abilities) {
        // The first firing waits for one cooldown instead of coming as the fight opens.
        if (ability.power->on == Trigger::Timer) ability.readyAt = ToFrames(ability.cooldown);
        // An ability's effect belongs to its trigger, when it has one.
        Use use{.hero = hero, .ability = ability, .credited = !ability.power->then.empty()};
        for (const Step& step : ability.power->start) {
            // The Combatant constructor has already added these to the bonuses, so taking them
            // here would count them twice.
            if (step.effect != Effect::Raise) Take(step, use);
        }
    }
}

void Arena::Regenerate(Combatant& hero) {
    // Stopping at full mana also keeps MpFull from being repeated while the hero waits to cast.
    if (_clock % kManaInterval != 0 || hero.mana >= kFullMana) return;
    hero.mana = std::min(hero.mana + hero.ManaRate() * kManaInterval / kFramesPerSecond, kFullMana);
    Record(ActionType::MpAdd, hero, hero).Put(kManaAfter, hero.mana);
    if (hero.mana >= kFullMana) Record(ActionType::MpFull, hero, hero);
}

void Arena::Afflict(Combatant& hero) {
    const Combatant& foe = Foe(hero);
    // The foe suffers from its own levels of the status. With none the amount is 0 and Strike
    // returns at once.
    if (_clock % kPoisonInterval == 0) Strike(hero, {Harm::Poison, static_cast<float>(foe.Buff(kPoison))});
    if (_clock % kFrostInterval == 0) Strike(hero, {Harm::Frost, static_cast<float>(foe.Buff(kFrost))});
}

void Arena::RunPets(Combatant& hero) {
    // By index: a pet's attack may summon another.
    for (std::size_t i = 0; i < hero.pets.size() && !Halted(); ++i) {
        // Stays valid when Summon appends, since a deque does not move its elements on push_back.
        Pet& pet = hero.pets[i];
        if (!pet.Alive()) continue;
        // A pet that starts at age 0 shoots at age 36 and hits at 45, then again at 81 and 90.
        const int phase = ++pet.age % kPetInterval;
        if (phase == kPetInterval - kPetShotFlight) Record(ActionType::Attack, hero, Foe(hero)).Put(kPet, pet.id);
        if (phase != 0) continue;
        Strike(hero, {.amount = kPetDamage, .pet = &pet});
        Fire(hero, Trigger::PetAttack, &pet);
    }
}

void Arena::Act(Combatant& hero) {
    // Progress stands still during a stun, so a cast under way later goes on from the same point.
    if (_clock < hero.stunnedUntil) return;

    Ability* skill = hero.FindSkill(false);
    if (hero.move == Combatant::Move::None) {
        if (skill && hero.mana >= kFullMana && _clock >= hero.silencedUntil) return StartCast(hero, *skill);
        if (_clock >= hero.disarmedUntil) StartAttack(hero);
        return;
    }

    const float before = std::exchange(hero.progress, hero.progress + hero.Speed() / kFramesPerSecond);
    // Holds in at most one frame of a move, so the move lands once. With hitTime 0.42 and steps of
    // 0.05, only the step from 0.40 to 0.45 passes.
    if (before <= hero.row.hitTime && hero.row.hitTime < hero.progress) {
        if (hero.move == Combatant::Move::Attack) {
            LandAttack(hero);
        } else {
            // The skill does not go through Fire, so chance, cooldown and use limit do not apply
            // to it. Only StartCast sets Move::Cast, and it is given a skill that exists.
            Perform({hero, *skill});
            Fire(hero, Trigger::Cast);
        }
    }
    // The next move starts a frame later, which counts towards this one.
    if (hero.progress + hero.Speed() / kFramesPerSecond >= 1) hero.move = Combatant::Move::None;
}

void Arena::StartAttack(Combatant& hero) {
    hero.move = Combatant::Move::Attack;
    hero.progress = 0;
    Record(ActionType::Attack, hero, Foe(hero));
}

void Arena::StartCast(Combatant& hero, const Ability& skill) {
    hero.move = Combatant::Move::Cast;
    hero.progress = 0;
    // Spent when the cast begins, so mana already builds up again while it runs.
    hero.mana = 0;
    int blows = 1;
    // The step with the most blows decides the number sent along, which is at least 1.
    for (const Step& step : skill.power->then) blows = std::max(blows, step.times);
    Record(ActionType::SkillActive, hero, hero).Put(kManaAfter, hero.mana).Put(kTimes, blows);
}

void Arena::AwaitRevival() {
    Combatant& hero = *_fallen;
    if (Frame() == _fellAt + kRisesAfter) {
        // The revival granted last is used first.
        const Combatant::Revival revival = hero.revivals.back();
        hero.revivals.pop_back();
        hero.health = revival.health;
        Record(ActionType::PlayRevive, hero, hero);
        Record(ActionType::HpAdd, hero, hero, revival.cause).Put(kHealthBefore, 0.f).Put(kHealthAfter, hero.health);
        Record(ActionType::AddReviveTimes, hero, hero).Put(kRevivals, static_cast<int>(hero.revivals.size()));
    }
    // Until this frame _fallen stays set, so neither side acts even though the hero already has
    // health again.
    if (Frame() == _fellAt + kResumesAfter) {
        // The client counts a hero as risen only from its next attack, and could not end the duel before that.
        _fallen = nullptr;
        hero.stunnedUntil = hero.disarmedUntil = 0;
        // The foe's interrupted move is dropped and has to begin anew. Silence and immunity are
        // left to run on.
        Foe(hero).move = Combatant::Move::None;
        StartAttack(hero);
    }
}

}  // namespace Yoln::Servers
