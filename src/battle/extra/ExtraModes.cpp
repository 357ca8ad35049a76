/*
 * Builds the record for a mode from its data and answers questions about single players from it.
 * Make picks the subclass by id, and the constructors of modes with data of their own take out the
 * one entry they need. The queries then look in that entry through Entry, which turns a missing or
 * mistyped value into nullopt, and some replace that with an empty string or 0.
 */
#include "battle/extra/ExtraModes.h"

namespace Yoln {
namespace {

// Returns a copy, so the result does not depend on the object staying alive.
template <class T>
std::optional<T> Entry(const Sfs::Object& object, std::string_view key) {
    const Sfs::Value* value = object.FindValue(key);
    const T* entry = value ? value->If<T>() : nullptr;
    return entry ? std::optional(*entry) : std::nullopt;
}

// A missing section becomes an empty object, in which later lookups find nothing, so the queries
// need no check of their own.
Sfs::Object Section(const Sfs::Object& data, std::string_view key) {
    return data.GetOr(key, Sfs::Object());
}

}  // namespace

// Id 3 gets a record although it reads no data of its own, so that the mode can be told by its
// type. An id without a case, such as 6, gives null, which callers must expect.
ExtraBasePtr ExtraBase::Make(const Sfs::Object& data) {
    switch (const int id = data.Get<int>("id")) {
        case 0: return std::make_shared<Extra0>(id, data);
        case 1: return std::make_shared<Extra1>(id, data);
        case 2: return std::make_shared<Extra2>(id, data);
        case 3: return std::make_shared<Extra3>(id, data);
        case 4: return std::make_shared<Extra4>(id, data);
        case 5: return std::make_shared<Extra5>(id, data);
        case 7: return std::make_shared<Extra7>(id, data);
        case 8: return std::make_shared<Extra8>(id, data);
        default: return nullptr;
    }
}

Extra0::Extra0(int id, const Sfs::Object& data) : ExtraBase(id, data), Cards(Section(data, "cards")) {}

// No card is nullopt here, whereas TargetOf turns it into an empty string.
std::optional<std::string> Extra0::GiftCard(std::string_view userId) const {
    return Entry<std::string>(Cards, userId);
}

Extra1::Extra1(int id, const Sfs::Object& data) : ExtraBase(id, data), Vs(Section(data, "vs")) {}

std::string Extra1::QueryEnemy(std::string_view userId) const {
    return Entry<std::string>(Vs, userId).value_or("");
}

// Compares the optional itself: an absent entry equals no string, not even an empty userId2, which
// the empty result of QueryEnemy would match. With only "a" mapped to "b", the call (a, b) is true
// and (b, a) is false.
bool Extra1::AreEnemies(std::string_view userId1, std::string_view userId2) const {
    return Entry<std::string>(Vs, userId1) == userId2;
}

// An absent name is kept as an empty string, which IsWerewolf rules out before it compares.
Extra2::Extra2(int id, const Sfs::Object& data) : ExtraBase(id, data), Werewolf(data.GetOr("werewolf", "")) {}

Extra4::Extra4(int id, const Sfs::Object& data)
    : ExtraBase(id, data), DisabledGenres(Section(data, "disabledGenres")) {}

std::optional<std::string> Extra4::QueryDisabledGenre(std::string_view userId) const {
    return Entry<std::string>(DisabledGenres, userId);
}

Extra5::Extra5(int id, const Sfs::Object& data) : ExtraBase(id, data), CardPros(Section(data, "cardPros")) {}

// Like the other odds below, this gives 0 both for a missing entry and for a stated 0; callers
// cannot tell them apart.
float Extra5::GetCardGoldProOnLevel4() const {
    return Entry<float>(CardPros, "goldProOnLevel4").value_or(0);
}

float Extra5::GetCardGoldProOnLevel3() const {
    return Entry<float>(CardPros, "goldProOnLevel3").value_or(0);
}

float Extra5::GetCardPurpleOnLevel4() const {
    return Entry<float>(CardPros, "purpleProOnLevel4").value_or(0);
}

float Extra5::GetCardPurpleOnLevel3() const {
    return Entry<float>(CardPros, "purpleProOnLevel3").value_or(0);
}

float Extra5::GetCardPurpleOnLevel2() const {
    return Entry<float>(CardPros, "purpleProOnLevel2").value_or(0);
}

Extra7::Extra7(int id, const Sfs::Object& data) : ExtraBase(id, data), LuckyGenres(Section(data, "luckyGenres")) {}

std::optional<std::string> Extra7::QueryLuckyGenre(std::string_view userId) const {
    return Entry<std::string>(LuckyGenres, userId);
}

// Stays an optional, unlike the sections of the other modes, so that a missing section can be told
// from an empty one.
Extra8::Extra8(int id, const Sfs::Object& data)
    : ExtraBase(id, data), ReverseTimes(Entry<Sfs::Object>(data, "reverseTimes")) {}

int Extra8::QueryReverseTimes(std::string_view userId) const {
    return ReverseTimes ? Entry<int>(*ReverseTimes, userId).value_or(0) : 0;
}

// Without the section nothing is stored, and QueryReverseTimes goes on returning 0.
void Extra8::setReverseTimes(std::string_view userId, int times) {
    if (ReverseTimes) ReverseTimes->Put(userId, times);
}

}  // namespace Yoln
