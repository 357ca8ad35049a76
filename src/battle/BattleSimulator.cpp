/*
 * Keeps the match's roster, which is the players' records and the hero actors made from them, and
 * takes it all down at the end. Fresh server records are merged into the known objects instead of
 * replacing them, so an actor and a screen holding the same pointer see the change. Actors hang
 * under one node, _characters, whose life marks the life of the match.
 */
#include "battle/BattleSimulator.h"

#include "battle/Battlefield.h"
#include "battle/GameConf.h"
#include "battle/actors/HeroComponent.h"
#include "battle/rules/BoxUtils.h"
#include "core/config/records/Hero.h"
#include "core/events/EventMgr.h"
#include "guide/GuideMgr.h"
#include "net/FindBy.h"
#include "net/login/LoginMgr.h"
#include "net/socket/SocketMgr.h"

namespace Yoln {
namespace {

// Dereferences each entry, so _heroes must hold only living actors; RemoveHeroes keeps to this by
// erasing an entry before it destroys the actor.
template <class Matches>
Ref<HeroComponent> FirstHero(const HeroActors& heroes, Matches matches) {
    const auto found = std::ranges::find_if(heroes, [&](const Ref<HeroComponent>& hero) { return matches(*hero); });
    return found == heroes.end() ? nullptr : *found;
}

}  // namespace

UserVoPtr BattleSimulator::MyUser() const {
    return QueryUser(LoginMgr::Instance().UserId());
}

UserVoPtr BattleSimulator::QueryUser(std::string_view userId) const {
    return FindBy(_userVos, &UserVo::UserId, userId);
}

Ref<HeroComponent> BattleSimulator::QueryHero(std::string_view heroId) const {
    return FirstHero(_heroes, [&](const HeroComponent& hero) { return hero.Vo->Id == heroId; });
}

Ref<HeroComponent> BattleSimulator::QueryHeroByUserId(std::string_view openId) const {
    return FirstHero(_heroes, [&](const HeroComponent& hero) { return hero.Player()->UserId == openId; });
}

Ref<HeroComponent> BattleSimulator::QueryHeroByHomeIndex(int homeIndex) const {
    return FirstHero(_heroes, [&](const HeroComponent& hero) { return hero.Player()->HomeIndex == homeIndex; });
}

HeroVoPtr BattleSimulator::QueryHeroByPetId(std::string_view petId) const {
    const HeroRef owner =
        FirstHero(_heroes, [&](const HeroComponent& hero) { return hero.Vo->QueryPet(petId) != nullptr; });
    return owner ? owner->Vo : nullptr;
}

void BattleSimulator::RemoveUser(std::string_view userId) {
    std::erase_if(_userVos, [userId](const UserVoPtr& user) { return user->UserId == userId; });
}

bool BattleSimulator::IsBattleFinished() const {
    // Mirrors are left out, so one living player facing a mirror counts as finished. An empty
    // roster does too.
    return std::ranges::count_if(_userVos,
                                 [](const UserVoPtr& player) { return !player->IsMirror && !player->Dead(); }) <= 1;
}

// Null tells the caller that the player is unknown; MergeOrAppend then stores the fresh record
// itself, which becomes the shared one.
UserVoPtr BattleSimulator::MergeKnown(const UserVo& fresh) {
    const UserVoPtr player = QueryUser(fresh.UserId);
    if (!player) return nullptr;
    player->SyncFrom(fresh, false);
    BoxUtils::CarryRewards(fresh, *player);
    return player;
}

UserVoPtr BattleSimulator::MergeOrAppend(const UserVoPtr& fresh) {
    const UserVoPtr known = MergeKnown(*fresh);
    return known ? known : _userVos.emplace_back(fresh);
}

void BattleSimulator::CreateHero(const UserVoPtr& player) {
    // The check by hero id makes repeated calls harmless: a second one for the same hero creates
    // nothing.
    if (!player->heroVo || QueryHero(player->heroVo->Id)) return;
    const Hero* row = player->heroVo->Conf();
    if (!row) return Log::Error("Player {} has the unknown hero {}", player->UserId, player->heroVo->ConfigId);

    HeroComponent& hero = Node::Create(row->Name(), _characters).Add<HeroComponent>();
    hero.Init(player);
    _heroes.emplace_back(hero);
}

void BattleSimulator::RemoveHeroes(const std::function<bool(const UserVo&)>& leaves) {
    // The loop walks a copy, because erasing from _heroes while iterating over it would invalidate
    // the iterator. Each actor leaves the list before its assets and node go, so no query can
    // return it half destroyed.
    for (const HeroRef& hero : HeroActors(_heroes)) {
        if (!leaves(*hero->Player())) continue;
        std::erase(_heroes, hero);
        hero->UnloadAssets();
        DestroyImmediate(hero->Owner());
    }
}

void BattleSimulator::RemoveDeadAndMirrorHeroes() {
    RemoveHeroes([](const UserVo& player) { return player.Dead() || player.IsMirror; });
}

void BattleSimulator::Quit() {
    // Routines stop first, so that no replay or countdown goes on while the actors and records
    // they use are removed.
    StopAllRoutines();
    GuideMgr::Instance().StopBattleSteps();
    SocketMgr::Instance().Logout();
    Time::SetTargetFrameRate(GameConf::FRAMES_PER_SECOND_APP);

    // Heroes go one by one before their parent node, because each has assets to unload, which
    // destroying _characters alone would not ask for.
    RemoveHeroes([](const UserVo&) { return true; });
    UnlistenAll(_characters);
    // Destroying this node also ends the callbacks wrapped by InMatch, which are bound to it.
    DestroyImmediate(_characters);
    Battlefield::ClearLooseEffects();
    _cardVfxObjects.clear();
    _cachedAudioBundles.Release();

    Histories.clear();
    // The frames and the index into them are reset together, or the next replay would start in the
    // middle.
    _replay = {};
    _nextFrame = 0;
    _replayedFrame = 0;
    _userVos.clear();
    _genresValid.clear();
    _genresInvalid.clear();
    _turn = 0;
    RoomSize = 0;
    Extra.reset();
    ExtraData.reset();
    _currentServerConf.reset();
    _currentRoomName.clear();
    _currentViewBattleIndex = 0;
    _watchMode = false;
}

}  // namespace Yoln
