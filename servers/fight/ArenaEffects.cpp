/*
 * Runs the abilities of both heroes. Fire looks for those that answer a trigger, IsReady and
 * chance choose among them, Perform works through the steps, and Take turns each step into damage,
 * healing, mana, stats, statuses or pets. Strike and Heal fire triggers of their own, so these
 * calls nest, which the acting flag and Halted keep within bounds. One Use goes through all steps
 * of a performance and remembers whether the cause has been named.
 */
#include <fmt/format.h>
#include <algorithm>

#include "servers/fight/Arena.h"
#include "servers/tables/Tables.h"

namespace Yoln::Servers {

using namespace ActionKey;

namespace {

// The client stands each pet at the place of the one summoned this many before it.
constexpr std::size_t kPetPlaces = 4;

// Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int Whole(float amount) {
    return static_cast<int>(std::lround(amount));
}

}  // namespace

void Arena::Fire(Combatant& hero, Trigger trigger, Pet* pet) {
    for (Ability& ability : hero.abilities) {
        if (Halted()) return;
        if (ability.power->on != trigger || !IsReady(hero, ability)) continue;

        // A chance is given in percent, and 0 or less means certain.
        const bool lucky = ability.chance <= 0 || _random.Chance(ability.chance / 100);
        // A timer waits out its cooldown even after a failed roll, or it would roll again on the
        // next frame. Other triggers stay ready and may roll at their next event. This is set
        // before Perform, so nested calls already see the cooldown.
        if (lucky || trigger == Trigger::Timer) ability.readyAt = _clock + ToFrames(ability.cooldown);
        if (lucky) Perform({hero, ability, pet});
    }
}

bool Arena::IsReady(const Combatant& hero, const Ability& ability) const {
    // An ability cannot set itself off while it acts. Without this, one that heals on Healed could
    // call itself over and over.
    if (ability.acting || _clock < ability.readyAt) return false;
    if (ability.power->on == Trigger::LowHealth) {
        // Works once per duel, whatever the ability's limit says. With a health limit of 200 and a
        // threshold of 30, health must be below 60.
        return ability.uses == 0 && hero.health < hero.HealthLimit() * ability.threshold / 100;
    }
    return ability.limit <= 0 || ability.uses < ability.limit;
}

void Arena::Perform(Use use) {
    Ability& ability = use.ability;
    ++ability.uses;
    if (ability.cause.passive && !use.hero.row.extension.empty()) {
        Record(ActionType::PlayExtensionAttack, use.hero, Foe(use.hero));
    }

    ability.acting = true;
    for (const Step& step : ability.power->then) {
        // Skips the step instead of returning, so that acting is cleared below even when a step
        // ends the duel.
        if (!Halted()) Take(step, use);
    }
    ability.acting = false;

    // A card whose steps left its cause unnamed still gets one action that names it.
    if (!use.credited && !Halted() && ability.cause.type == Cause::Type::Card) {
        Record(ActionType::None, use.hero, use.hero, ability.cause);
    }
}

void Arena::Take(const Step& step, Use& use) {
    Combatant& hero = use.hero;
    Combatant& foe = Foe(hero);
    // Worked out anew for each step, so a later step sees the stats, statuses and health that
    // earlier ones left behind.
    const float amount = hero.AmountOf(step, use.ability, foe);
    switch (step.effect) {
        case Effect::Damage:
        case Effect::MagicDamage:
        case Effect::TrueDamage:
        case Effect::PetStrike: return Damage(step, amount, use);
        case Effect::Heal:
            // At full health nothing is recorded and Healed does not fire.
            if (hero.health < hero.HealthLimit()) Heal(hero, amount, use.CreditAlways());
            return;
        case Effect::Mana: return ChangeMana(hero, amount, use.Credit());
        case Effect::BurnMana: return ChangeMana(foe, -amount, {});
        case Effect::Raise: return ChangeStat(hero, step.stat, amount, use);
        case Effect::Lower: return ChangeStat(foe, step.stat, -amount, use);
        case Effect::Buff:
        case Effect::Mark: {
            // Harmful statuses go to the foe and the others to the hero. This has to stay a
            // reference to the table's own row, because Stack compares addresses.
            const StatusRow& status = (step.effect == Effect::Buff ? _tables.buffs : _tables.marks).Get(step.status);
            return Stack(hero, status.harmful ? foe : hero, status, Whole(amount), use.Credit());
        }
        case Effect::Stun:
            // Only an attack is broken off. A cast is merely held up by Act until the stun ends.
            if (foe.move == Combatant::Move::Attack) foe.move = Combatant::Move::None;
            return Control(ActionType::Dizzy, &Combatant::stunnedUntil, amount, use);
        case Effect::Disarm:
            // A disarmed foe can still cast, and a cast under way goes on.
            if (foe.move == Combatant::Move::Attack) foe.move = Combatant::Move::None;
            return Control(ActionType::Disarmed, &Combatant::disarmedUntil, amount, use);
        // Act looks at silence only when a cast would begin, so one under way is not stopped.
        case Effect::Silence: return Control(ActionType::Silence, &Combatant::silencedUntil, amount, use);
        // The later deadline wins, so a short immunity cannot cut a longer one.
        case Effect::Immune: hero.immuneUntil = std::max(hero.immuneUntil, _clock + ToFrames(amount)); return;
        case Effect::Cleanse: return Cleanse(Whole(amount), use);
        case Effect::Revive:
            // At least 1, so that the hero does not rise without health. The amount is fixed now,
            // and later changes to the health limit do not alter it.
            hero.revivals.push_back({use.ability.cause, std::max(1.f, std::round(amount))});
            Record(ActionType::AddReviveTimes, hero, hero).Put(kRevivals, static_cast<int>(hero.revivals.size()));
            return;
        case Effect::Transform: return Transform(use);
        case Effect::Summon: return Summon(std::round(amount), use);
        case Effect::PetHeal:
            // Only the pet that set the ability off is meant, so after a trigger without a pet the
            // step does nothing.
            if (use.pet) HealPet(*use.pet, std::round(amount), use);
            return;
        case Effect::PetGrow:
            if (use.pet) GrowPet(*use.pet, std::round(amount), use);
            return;
        case Effect::Count: return;
    }
}

void Arena::Damage(const Step& step, float amount, Use& use) {
    // Ability damage goes straight to Strike, so it cannot be dodged or intercepted by a pet, and
    // it fires neither Attack nor Hurt. Of these kinds only magic rolls for a critical hit.
    Hit hit{.amount = amount,
            .times = step.times,
            .counter = use.ability.power->on == Trigger::Hurt,
            .cause = use.CreditAlways()};
    if (step.effect == Effect::TrueDamage) hit.harm = Harm::True;
    if (step.effect == Effect::PetStrike) hit.pet = use.pet;
    if (step.effect == Effect::MagicDamage) {
        hit.harm = Harm::Magic;
        hit.crit = _random.Chance(use.hero.Crit());
    }
    Strike(use.hero, hit);
}

void Arena::Heal(Combatant& hero, float amount, const Cause& cause) {
    const float before = hero.health;
    // Scaled and rounded first, then cut at the limit. Healing 30 with a factor of 1.5 on 170 of
    // 200 gives 200, not 215.
    hero.health = std::min(before + std::round(amount * hero.Factor(Stat::Healing)), hero.HealthLimit());
    Record(ActionType::HpAdd, hero, hero, cause).Put(kHealthBefore, before).Put(kHealthAfter, hero.health);
    Fire(hero, Trigger::Healed);
}

void Arena::ChangeMana(Combatant& hero, float amount, const Cause& cause) {
    // The client prints the difference, so it is told whole numbers.
    const float before = std::exchange(hero.mana, std::clamp(hero.mana + amount, 0.f, kFullMana));
    // Nothing is recorded when mana was already at the end of its range.
    if (hero.mana == before) return;
    Record(ActionType::MpModify, hero, hero, cause)
        .Put(kManaBefore, std::floor(before))
        .Put(kManaAfter, std::floor(hero.mana));
}

void Arena::ChangeStat(Combatant& target, Stat stat, float amount, Use& use) {
    // Reads the stat on both sides of the change, so the action shows what really took effect.
    // Evasion of 0.5 raised by 20 is told as 0.5 to 0.6, the cap, while the bonus keeps all 20.
    const auto change = [&](float (Combatant::*value)() const) {
        const float before = (target.*value)();
        target.Bonus(stat) += amount;
        return std::pair(before, (target.*value)());
    };
    const auto recordBoth = [&](ActionType type, const char* keyBefore, const char* keyAfter,
                                std::pair<float, float> values) {
        Record(type, use.hero, target, use.Credit()).Put(keyBefore, values.first).Put(keyAfter, values.second);
    };
    // The client applies attack and health to the acting hero, so those name the one affected on both sides.
    const auto recordOwn = [&](ActionType type) {
        return Record(type, target, target, &target == &use.hero ? use.Credit() : Cause{});
    };

    switch (stat) {
        // The change is made before Record runs, so the speeds that Record itself adds are the new
        // ones too.
        case Stat::Speed: return recordBoth(ActionType::SpeedAdd, kSpeedBefore, kSpeedAfter, change(&Combatant::Speed));
        case Stat::Crit: return recordBoth(ActionType::CritModify, kCritBefore, kCritAfter, change(&Combatant::Crit));
        case Stat::Evasion:
            return recordBoth(ActionType::EvaModify, kEvasionBefore, kEvasionAfter, change(&Combatant::Evasion));
        case Stat::Attack: {
            const auto [before, after] = change(&Combatant::Attack);
            recordOwn(ActionType::AdModify).Put(kAttackChange, after - before);
            return;
        }
        case Stat::Health: {
            const auto [before, after] = change(&Combatant::HealthLimit);
            // Health moves along with the limit but stops at 1, so lowering the limit cannot fell
            // a hero. At 50 of 100, a limit lowered by 60 leaves 1 of 40.
            target.health = std::max(1.f, target.health + after - before);
            recordOwn(ActionType::HpUpperLimitModify)
                .Put(kLimitChange, after - before)
                .Put(kHealthAfter, target.health);
            return;
        }
        // The remaining stats change without an action and show only in later results.
        default: target.Bonus(stat) += amount;
    }
}

void Arena::Stack(const Combatant& hero, Combatant& target, const StatusRow& status, int levels, const Cause& cause) {
    // Buffs and marks are told apart by the row's address, so status must be the table's own row
    // and not a copy.
    const bool isBuff = _tables.buffs.Find(status.id) == &status;
    Levels& statuses = isBuff ? target.buffs : target.marks;
    const int before = statuses[status.id];
    target.Stack(statuses, status, levels);
    const int after = statuses[status.id];
    // Already at the cap or at 0, so there is nothing to tell.
    if (after == before) return;

    Sfs::Object change{{"0", status.id}, {"1", before}, {"2", after}};
    if (!isBuff) {
        Record(ActionType::SyncMark, hero, target, cause).Put(kMark, change);
        return;
    }
    Record(ActionType::BuffLevelModify, hero, target, cause).Put(kBuff, change.Put("3", levels > 0));
    // Only the step up from no levels counts as newly poisoned or frozen.
    if (before == 0 && status.id == kPoison) Record(ActionType::Poisoned, hero, target);
    if (before == 0 && status.id == kFrost) Record(ActionType::Frozen, hero, target);
}

void Arena::Control(ActionType type, int Combatant::*until, float seconds, Use& use) {
    Combatant& foe = Foe(use.hero);
    // A control never shortens an earlier one: at clock 100 with 130 already set, 20 more frames
    // leave 130. It lasts at least one frame, since Tick may already have looked for silences that
    // end on this one.
    foe.*until = std::max(foe.*until, _clock + std::max(ToFrames(seconds), 1));
    Record(type, use.hero, foe, use.Credit());
}

void Arena::Cleanse(int levels, Use& use) {
    for (const StatusRow& buff : _tables.buffs) {
        // Each harmful buff loses up to this many levels; they are not shared out among the buffs.
        // Marks are left alone.
        if (buff.harmful && use.hero.Buff(buff.id) > 0) Stack(use.hero, use.hero, buff, -levels, use.Credit());
    }
}

void Arena::Transform(Use& use) {
    Combatant& hero = use.hero;
    // Happens once per duel, and later uses do nothing.
    if (std::exchange(hero.transformed, true)) return;
    Record(ActionType::Transformation, hero, hero)
        .Put(kForm, hero.row.transformation)
        .Put(kEvasionAfter, hero.Evasion())
        .Put(kHealthAfter, hero.health);
}

void Arena::Summon(float health, Use& use) {
    Combatant& hero = use.hero;
    if (hero.pets.size() >= kPetPlaces) {
        // With five pets in the list, the next would be number 5 and stand where number 1 does. If
        // that one lives, it grows by half the health instead. If it is dead, the new pet is added
        // and the dead one stays in the list.
        Pet& holder = hero.pets[hero.pets.size() - kPetPlaces];
        if (holder.Alive()) return GrowPet(holder, std::round(health / 2), use);
    }
    // Their ages differ, so that pets summoned together do not all shoot at once.
    constexpr int kStagger = 7;
    const int number = static_cast<int>(hero.pets.size());
    // Dead pets are kept, so the size gives a number not used before. Numbers 0 to 3 start at ages
    // 0, 7, 14 and 21, so number 1 lands its first hit after 38 frames instead of 45.
    hero.pets.push_back({fmt::format("{}p{}", hero.id, number), health, health, kStagger * (number % int{kPetPlaces})});
    Record(ActionType::AddPet, hero, hero, use.Credit()).Put(kPet, hero.pets.back().id).Put(kHealthAfter, health);
}

void Arena::HealPet(Pet& pet, float amount, Use& use) {
    // Stops at the pet's own limit. Unlike Heal, this applies no Healing factor and does not fire
    // Healed.
    const float before = std::exchange(pet.health, std::min(pet.health + amount, pet.limit));
    Record(ActionType::HpAdd, use.hero, use.hero, use.Credit())
        .Put(kTargetPet, pet.id)
        .Put(kHealthBefore, before)
        .Put(kHealthAfter, pet.health);
}

void Arena::GrowPet(Pet& pet, float amount, Use& use) {
    // Raises the limit and fills the pet up to it, so 3 of 20 with 10 more becomes 30 of 30.
    pet.health = pet.limit += amount;
    Record(ActionType::HpUpperLimitModify, use.hero, use.hero, use.Credit())
        .Put(kTargetPet, pet.id)
        .Put(kLimitChange, amount)
        .Put(kHealthAfter, pet.health);
}

}  // namespace Yoln::Servers
