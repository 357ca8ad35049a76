#pragma once

#include "net/records/BaseVo.h"

namespace Yoln {

struct Card;
struct Genre;

/// A card on offer in a player's pool.
struct CardBase final : BaseVo {
    static constexpr int STATUS_FREE = 0;
    static constexpr int STATUS_SOLED = 1;

    std::string Id;      ///< of this copy
    std::string ConfId;  ///< of its `Card` row
    int Status = STATUS_FREE;
    int CardLevel = 1;
    const Card* Conf = nullptr;  ///< the row as shown; null until `OverrideCardConf`

    /// Shows the card as this row, with the values of `CardLevel`.
    void OverrideCardConf(const Card* conf);

    std::optional<Sfs::Object> ToSfsObject() const override;
    CardBase& ParseFromSfsObject(const Sfs::Object& obj) override;

private:
    std::shared_ptr<const Card> _levelled;
};

/// A card that a player owns in the match.
struct CardVo final : BaseVo {
    std::string Id;
    std::string ConfId;
    int Star = 1;
    int CardLevel = 1;

    std::optional<Sfs::Object> ToSfsObject() const override;
    CardVo& ParseFromSfsObject(const Sfs::Object& obj) override;
};

/// A card bought in this turn.
struct CardData final : BaseVo {
    std::string CardId;
    int Level = 0;

    std::optional<Sfs::Object> ToSfsObject() const override;
    CardData& ParseFromSfsObject(const Sfs::Object& obj) override;
};

/// A player's progress in one genre.
struct GenreVo final : BaseVo {
    std::string Id;
    int Exp = 0;
    int Level = 0;

    /// Null for an unknown id.
    const Genre* Conf() const;

    std::optional<Sfs::Object> ToSfsObject() const override;
    GenreVo& ParseFromSfsObject(const Sfs::Object& obj) override;
};

using CardBasePtr = std::shared_ptr<CardBase>;
using CardVoPtr = std::shared_ptr<CardVo>;
using GenreVoPtr = std::shared_ptr<GenreVo>;

}  // namespace Yoln
