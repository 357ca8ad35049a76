#pragma once

#include <array>
#include <cmath>
#include <utility>

#include "servers/common/Random.h"
#include "servers/fight/Action.h"
#include "servers/fight/Combatant.h"
#include "servers/fight/Duel.h"

namespace Yoln::Servers {

/// Plays one duel frame by frame and writes down what happens. Arena.cpp has the flow of a fight, ArenaDamage.cpp the
/// way of a hit, and ArenaEffects.cpp the steps of abilities.
class Arena {
public:
    Arena(const Tables& tables, const Fighter& first, const Fighter& second, std::uint64_t seed);

    Duel Play() &&;

private:
    enum class Harm { Physical, Magic, True, Poison, Frost };

    struct Hit {
        Harm harm = Harm::Physical;
        float amount = 0;  ///< of each of `times` blows, before any factor
        int times = 1;
        bool crit = false;
        bool counter = false;
        const Pet* pet = nullptr;  ///< when a pet deals it
        Cause cause;
    };

    /// One use of an ability.
    struct Use {
        Combatant& hero;
        Ability& ability;
        Pet* pet = nullptr;  ///< the one that set it off
        bool credited = false;

        /// The client plays the cause's effect for every action that names it, so only the first needs to.
        Cause Credit() { return std::exchange(credited, true) ? Cause{} : ability.cause; }
        /// For damage and healing, which the statistics list by their cause.
        Cause CreditAlways() {
            credited = true;
            return ability.cause;
        }
    };

    static int ToFrames(float seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

    int Frame() const { return static_cast<int>(_duel.actions.size()); }
    Combatant& Foe(const Combatant& hero) { return _heroes[&hero == &_heroes[0]]; }
    /// Nothing more happens once a hero is down, until it has risen again.
    bool Halted() const { return _duel.winner || _fallen; }
    /// Appends an action to this frame. The answer shares its members, so more can be put in.
    Sfs::Object Record(ActionType type, const Combatant& hero, const Combatant& target, const Cause& cause = {});

    void Tick();
    void Begin(Combatant& hero);
    void Regenerate(Combatant& hero);
    void Afflict(Combatant& hero);
    void RunPets(Combatant& hero);
    void Act(Combatant& hero);
    void StartAttack(Combatant& hero);
    void StartCast(Combatant& hero, const Ability& skill);
    void AwaitRevival();

    void LandAttack(Combatant& hero);
    float Blow(const Combatant& hero, const Hit& hit) const;
    Sfs::Object RecordHit(const Combatant& hero, const Hit& hit, float before, float after);
    void Strike(Combatant& hero, const Hit& hit);
    void StrikePet(Combatant& hero, const Hit& hit, Pet& pet);
    void Fall(Combatant& hero);

    void Fire(Combatant& hero, Trigger trigger, Pet* pet = nullptr);
    bool IsReady(const Combatant& hero, const Ability& ability) const;
    void Perform(Use use);
    void Take(const Step& step, Use& use);
    void Damage(const Step& step, float amount, Use& use);
    void Heal(Combatant& hero, float amount, const Cause& cause);
    void ChangeMana(Combatant& hero, float amount, const Cause& cause);
    void ChangeStat(Combatant& target, Stat stat, float amount, Use& use);
    void Stack(const Combatant& hero, Combatant& target, const StatusRow& status, int levels, const Cause& cause);
    void Control(ActionType type, int Combatant::*until, float seconds, Use& use);
    void Cleanse(int levels, Use& use);
    void Transform(Use& use);
    void Summon(float health, Use& use);
    void HealPet(Pet& pet, float amount, Use& use);
    void GrowPet(Pet& pet, float amount, Use& use);

    const Tables& _tables;
    Random _random;
    std::array<Combatant, 2> _heroes;
    Duel _duel;
    int _clock = 0;  ///< frames of fighting: it stands still during a revival
    Combatant* _fallen = nullptr;
    int _fellAt = 0;  ///< frame
};

}  // namespace Yoln::Servers
