/*
 * Converts the card and genre records to and from the game server's objects, and links them to
 * their config rows. Each record has one table that pairs its members with wire keys, and its
 * `Write` and `Read` both go through that table, so the two directions cannot drift apart.
 */
#include "net/records/CardRecords.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Genre.h"
#include "net/records/Wire.h"

namespace Yoln {

namespace {

using Wire::Always;
using Wire::Optional;

// The keys are the wire form, so they must stay as the server knows them. `Conf` is not among them
// and has to be set through `OverrideCardConf`.
const Wire::Table<CardBase> kCardBase{
    Always<&CardBase::Id>("0"),
    Always<&CardBase::ConfId>("1"),
    Always<&CardBase::Status>("2"),
    Optional<&CardBase::CardLevel>("3"),
};

const Wire::Table<CardVo> kCardVo{
    Always<&CardVo::Id>("0"),
    Always<&CardVo::ConfId>("1"),
    Always<&CardVo::Star>("2"),
    Optional<&CardVo::CardLevel>("3"),
};

const Wire::Table<CardData> kCardData{
    Always<&CardData::CardId>("0"),
    Always<&CardData::Level>("1"),
};

const Wire::Table<GenreVo> kGenreVo{
    Always<&GenreVo::Id>("0"),
    Always<&GenreVo::Exp>("1"),
    Always<&GenreVo::Level>("2"),
};

}  // namespace

// Below level 2 `Conf` points at the given row itself, which must outlive its use here; at level 3
// it points at a separate card made by `AtLevel(3)`. Call it again after `CardLevel` changes, as
// nothing else updates `Conf`.
void CardBase::OverrideCardConf(const Card* conf) {
    Conf = conf;
    if (!conf || CardLevel < 2) return;
    _levelled = std::make_shared<Card>(conf->AtLevel(CardLevel));
    // `_levelled` owns the card behind this plain pointer. A copied `CardBase` shares that
    // ownership, so its `Conf` stays valid too.
    Conf = _levelled.get();
}

std::optional<Sfs::Object> CardBase::ToSfsObject() const {
    return kCardBase.Write(*this);
}

CardBase& CardBase::ParseFromSfsObject(const Sfs::Object& obj) {
    return kCardBase.Read(*this, obj);
}

std::optional<Sfs::Object> CardVo::ToSfsObject() const {
    return kCardVo.Write(*this);
}

CardVo& CardVo::ParseFromSfsObject(const Sfs::Object& obj) {
    return kCardVo.Read(*this, obj);
}

std::optional<Sfs::Object> CardData::ToSfsObject() const {
    return kCardData.Write(*this);
}

CardData& CardData::ParseFromSfsObject(const Sfs::Object& obj) {
    return kCardData.Read(*this, obj);
}

const Genre* GenreVo::Conf() const {
    // Looked up at each call, so the result follows a changed `Id`.
    return ConfigMgr::Instance().Get<Genre>(Id);
}

std::optional<Sfs::Object> GenreVo::ToSfsObject() const {
    return kGenreVo.Write(*this);
}

GenreVo& GenreVo::ParseFromSfsObject(const Sfs::Object& obj) {
    return kGenreVo.Read(*this, obj);
}

}  // namespace Yoln
