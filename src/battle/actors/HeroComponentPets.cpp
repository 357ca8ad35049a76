/*
 * Stands pets around their hero, keeps their nodes by pet id and colours them by the hero's pet
 * level. AddPets works through a routine that gives the pet template one more frame to arrive,
 * then AddPetByVo makes each node and announces it so that it gets a bubble. RemovePets announces
 * each removal in turn, and SyncJinHuaMark recolours the pets already standing.
 */
#include "battle/actors/HeroComponent.h"
#include "core/events/EventMgr.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Yoln {
namespace {

/// By pet level.
constexpr std::uint32_t kPetColours[] = {0x8FBEFFFF, 0x9BFF8FFF, 0xAE73FFFF, 0xFFFD72FF, 0xFB9D3FFF};
/// The levels of the evolution mark at which pets reach their levels 1 to 4.
constexpr int kEvolutionSteps[] = {5, 10, 15, 25};

}  // namespace

const std::array<Vec3, 4> HeroComponent::PetsPositionsLeft{
    {{-0.5f, 1, 1}, {1, 1, 1}, {1, 1, -0.5f}, {-0.5f, 1, -0.5f}}};
const std::array<Vec3, 4> HeroComponent::PetsPositionsRight{
    {{0.5f, 1, 1}, {-1, 1, 1}, {-1, 1, -0.5f}, {0.5f, 1, -0.5f}}};

Vec3 HeroComponent::PetPositionByIndex(int index) const {
    const auto& places = InLeft() ? PetsPositionsLeft : PetsPositionsRight;
    // Places are reused after the fourth: index 5 gives place 1.
    return places[static_cast<std::size_t>(index) % places.size()];
}

Color HeroComponent::PetColor() const {
    // A level outside the table, such as -1 or 5, takes the first colour.
    const bool known = Vo->PetLevel >= 0 && Vo->PetLevel < std::ssize(kPetColours);
    return Color::FromRgba(kPetColours[known ? Vo->PetLevel : 0]);
}

Ref<Node> HeroComponent::QueryPetObj(std::string_view petId) const {
    const auto found = _pets.find(petId);
    return found == _pets.end() ? nullptr : found->second;
}

void HeroComponent::AddPets() {
    RestartRoutine(PlacePets(), "PlacePets");
}

Routine HeroComponent::PlacePets() {
    // If the template is still missing after this frame, AddPetByVo adds nothing.
    if (!_pet) co_await EndOfFrame();
    for (const PetVoPtr& pet : Vo->Pets) AddPetByVo(pet);
}

void HeroComponent::AddPetByVo(const PetVoPtr& petVo) {
    if (!_pet) return;
    Node& pet = Instantiate(*_pet, Owner());
    // The place follows from the pet's position in the hero's list, which is searched for this
    // very record, not for an equal id.
    pet.SetLocalPosition(PetPositionByIndex(static_cast<int>(std::ranges::find(Vo->Pets, petVo) - Vo->Pets.begin())));
    Tint(pet);
    // Adding an id again replaces its node, so a pet is not doubled.
    DestroyImmediate(std::exchange(_pets[petVo->Id], pet));
    Dispatch(EventConst::AddBubblePet, {pet, petVo});
}

void HeroComponent::RemovePets() {
    // The map is emptied before the events go out, so a listener that asks for a pet no longer
    // finds it and cannot disturb this loop.
    for (const auto& [id, pet] : std::exchange(_pets, {})) {
        Dispatch(EventConst::BubblePetRemove, id);
        Destroy(pet);
    }
}

void HeroComponent::SyncJinHuaMark(const MarkVo& markVo) {
    // Counts the steps reached: a mark of 9 gives level 1, 10 gives 2 and 30 gives 4. Below 5 the
    // pets keep the level they have.
    const auto level = std::ranges::upper_bound(kEvolutionSteps, markVo.Level) - std::begin(kEvolutionSteps);
    if (level == 0) return;
    Vo->PetLevel = static_cast<int>(level);
    for (const auto& [id, pet] : _pets) Tint(*pet);
}

void HeroComponent::Tint(const Node& pet) const {
    if (const auto particles = pet.FindInChildren<ParticleSystem>()) particles->startColor = PetColor();
}

}  // namespace Yoln
