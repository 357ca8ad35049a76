#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/extra/ExtraBase.h"

// A mode whose data lacks its key acts on nobody, and an entry of the wrong type counts as absent.
namespace Yoln {

/// Every player starts with a card.
struct Extra0 final : ExtraBase {
    Extra0(int id, const Sfs::Object& data);
    std::optional<std::string> GiftCard(std::string_view userId) const;
    std::optional<std::string> TargetOf(std::string_view userId) const override {
        return GiftCard(userId).value_or("");
    }

    Sfs::Object Cards;
};

/// Losing to one's sworn enemy costs double.
struct Extra1 final : ExtraBase {
    Extra1(int id, const Sfs::Object& data);
    /// Empty for a player without one.
    std::string QueryEnemy(std::string_view userId) const;
    /// Whether the second is the sworn enemy of the first; it need not hold the other way round.
    bool AreEnemies(std::string_view userId1, std::string_view userId2) const;
    std::optional<std::string> TargetOf(std::string_view userId) const override { return QueryEnemy(userId); }

    Sfs::Object Vs;
};

/// One player is the werewolf.
struct Extra2 final : ExtraBase {
    Extra2(int id, const Sfs::Object& data);
    bool IsWerewolf(std::string_view userId) const { return !Werewolf.empty() && Werewolf == userId; }
    std::optional<std::string> TargetOf(std::string_view) const override { return Werewolf; }

    std::string Werewolf;
};

/// The loser of a duel gives up a card, which the server announces.
struct Extra3 final : ExtraBase {
    using ExtraBase::ExtraBase;
};

/// Every player is barred from one genre.
struct Extra4 final : ExtraBase {
    Extra4(int id, const Sfs::Object& data);
    std::optional<std::string> QueryDisabledGenre(std::string_view userId) const;
    std::optional<std::string> TargetOf(std::string_view userId) const override {
        return QueryDisabledGenre(userId).value_or("");
    }

    Sfs::Object DisabledGenres;
};

/// Rare cards have other odds. Those that the data lacks are 0.
struct Extra5 final : ExtraBase {
    Extra5(int id, const Sfs::Object& data);
    float GetCardGoldProOnLevel4() const;
    float GetCardGoldProOnLevel3() const;
    float GetCardPurpleOnLevel4() const;
    float GetCardPurpleOnLevel3() const;
    float GetCardPurpleOnLevel2() const;

    Sfs::Object CardPros;
};

/// Cards of a player's lucky genre pay gold back.
struct Extra7 final : ExtraBase {
    Extra7(int id, const Sfs::Object& data);
    std::optional<std::string> QueryLuckyGenre(std::string_view userId) const;
    std::optional<std::string> TargetOf(std::string_view userId) const override {
        return QueryLuckyGenre(userId).value_or("");
    }

    Sfs::Object LuckyGenres;
};

/// A player is spared a number of fatal losses.
struct Extra8 final : ExtraBase {
    Extra8(int id, const Sfs::Object& data);
    int QueryReverseTimes(std::string_view userId) const;
    /// Changes this client's copy only.
    void setReverseTimes(std::string_view userId, int times);

    std::optional<Sfs::Object> ReverseTimes;
};

}  // namespace Yoln
