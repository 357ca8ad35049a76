/*
 * Carries a hit from the swing to its result. LandAttack settles who is struck, by interception or
 * dodge, and sends the blow to StrikePet or Strike, whereas pets, poison, frost and ability damage
 * go to Strike directly. Strike applies armour, shock and shield, records the loss and calls Fall
 * when health runs out. Once Fall has set a winner or _fallen, Halted makes the Strike and Fire
 * calls that still follow do nothing.
 */
#include <algorithm>

#include "servers/fight/Arena.h"
#include "servers/tables/Tables.h"

namespace Yoln::Servers {

using namespace ActionKey;

namespace {

constexpr double kPetInterceptChance = 0.25;
constexpr float kOvertimeGrowth = 0.15f;  // per second

}  // namespace

void Arena::LandAttack(Combatant& hero) {
    Combatant& foe = Foe(hero);
    std::vector<Pet*> pets;
    for (Pet& pet : foe.pets) {
        if (pet.Alive()) pets.push_back(&pet);
    }
    // No chance is drawn without a living pet. A pet that steps in takes the blow, so evasion is
    // not tried.
    Pet* pet = !pets.empty() && _random.Chance(kPetInterceptChance) ? _random.Pick(pets) : nullptr;

    if (!pet && _random.Chance(foe.Evasion())) {
        RecordHit(hero, {}, foe.health, foe.health).Put(kIsMissing, true);
        // A dodge ends the attack here, and neither Attack, Crit nor Hurt is fired.
        return Fire(foe, Trigger::Dodge);
    }

    const Hit hit{.amount = hero.Attack(), .crit = _random.Chance(hero.Crit())};
    pet ? StrikePet(hero, hit, *pet) : Strike(hero, hit);
    Fire(hero, Trigger::Attack);
    if (hit.crit) Fire(hero, Trigger::Crit);
    if (!pet) Fire(foe, Trigger::Hurt);
    if (pet && pet->Alive()) Fire(foe, Trigger::PetHurt, pet);
}

float Arena::Blow(const Combatant& hero, const Hit& hit) const {
    float blow = hit.amount * hero.Factor(Stat::DamageDealt);
    if (hit.crit) blow *= hero.CritDamage();
    if (hit.pet) blow *= hero.Factor(Stat::PetPower);
    if (hit.harm == Harm::Magic) blow *= hero.Factor(Stat::Magic);
    if (hit.harm == Harm::Poison) blow *= hero.Factor(Stat::Poison);
    // Counts the first second of overtime as 1, so blows grow by 15% in it and by 30% in the next.
    // It goes by Frame(), so time spent on a revival counts too.
    const int overtime = Frame() / kFramesPerSecond - kOvertimeSeconds + 1;
    return blow * (1 + kOvertimeGrowth * std::max(overtime, 0));
}

Sfs::Object Arena::RecordHit(const Combatant& hero, const Hit& hit, float before, float after) {
    const auto type = hit.harm == Harm::Frost ? ActionType::BuffDamage : ActionType::BeHit;
    Sfs::Object action = Record(type, hero, Foe(hero), hit.cause).Put(kHealthBefore, before).Put(kHealthAfter, after);
    const std::pair<const char*, bool> flags[] = {
        {kIsCrit, hit.crit},
        {kIsCounter, hit.counter},
        {kIsMagic, hit.harm == Harm::Magic},
        {kIsTrue, hit.harm == Harm::True},
        {kIsPoison, hit.harm == Harm::Poison},
    };
    for (const auto& [key, set] : flags) {
        if (set) action.Put(key, true);
    }
    if (hit.harm == Harm::Frost) action.Put(kBuffId, kFrost);
    if (hit.pet) action.Put(kPet, hit.pet->id);
    return action;
}

void Arena::Strike(Combatant& hero, const Hit& hit) {
    if (Halted() || hit.amount <= 0) return;
    Combatant& foe = Foe(hero);
    if (_clock < foe.immuneUntil) {
        RecordHit(hero, hit, foe.health, foe.health).Put(kIsIgnored, true);
        return;
    }

    // Everything is reckoned for one blow, so that the client's share of the whole is a whole number.
    const bool blockable = hit.harm == Harm::Physical || hit.harm == Harm::Magic;
    const bool shocks = !hit.pet && (blockable || hit.harm == Harm::True);
    const float armour = hit.harm == Harm::True ? 1 : foe.Factor(Stat::Armour);
    const int shock = shocks ? foe.Buff(kShock) : 0;
    // Shock is added after armour and is therefore not reduced by it.
    const int blow = std::max<int>(1, std::lround(Blow(hero, hit) / armour)) + shock;
    // The shield is spread over the blows and rounded up. With 4 levels and 3 blows of 5, each
    // blow loses (4 + 2) / 3 = 2, so 3 get through each time, 9 in all. The division needs times
    // to be at least 1.
    const int blocked = blockable ? std::min(blow, (foe.Buff(kShield) + hit.times - 1) / hit.times) : 0;
    const int taken = blow - blocked;

    if (hit.times > 1) Record(ActionType::Times, hero, foe);
    // This can ask for more levels than there are, 6 out of 4 in that example. Combatant::Stack
    // stops at 0.
    if (blocked > 0) Stack(foe, foe, _tables.buffs.Get(kShield), -blocked * hit.times, {});
    const float before = std::exchange(foe.health, foe.health - taken * hit.times);
    Sfs::Object action = RecordHit(hero, hit, before, foe.health);
    // A hit that is blocked whole costs no health, so it does not try LowHealth either.
    if (taken == 0) {
        action.Put(kIsIgnored, true);
        return;
    }
    if (hit.times > 1) action.Put(kTimes, hit.times);
    if (shock > 0 && taken > shock) action.Put(kShockDamage, static_cast<float>(shock * hit.times));

    // Every loss that the foe survives tries LowHealth, and IsReady compares the health with the
    // threshold.
    foe.health > 0 ? Fire(foe, Trigger::LowHealth) : Fall(foe);
}

void Arena::StrikePet(Combatant& hero, const Hit& hit, Pet& pet) {
    // Only the striker's factors count. The foe's armour, shield, shock and immunity do not cover
    // its pets.
    const float before = std::exchange(pet.health, pet.health - std::round(Blow(hero, hit)));
    RecordHit(hero, hit, before, pet.health).Put(kTargetPet, pet.id);
}

void Arena::Fall(Combatant& hero) {
    if (hero.revivals.empty()) {
        // The other side wins, so 1 when the hero at index 0 falls.
        _duel.winner = &hero == &_heroes[0] ? 1 : 0;
        return;
    }
    Record(ActionType::WillRevive, hero, hero);
    // The revival itself stays in the list until AwaitRevival takes it.
    _fallen = &hero;
    _fellAt = Frame();
}

}  // namespace Yoln::Servers
