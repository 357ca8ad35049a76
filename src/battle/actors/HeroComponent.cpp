/*
 * Builds a hero on its node from separately loaded models and gives it sound and speech. Init
 * binds the player's data, adds the two animators and starts the loads; each model that arrives is
 * placed under the node, handed to the animators and searched for its clip event components. The
 * models fall into two lists, the normal form and the other one, and ShowForm decides by scale
 * which is seen. Muting is kept in one flag that late arrivals also take over. Speeches are cached
 * by name and played on a pool of sources, which UnloadAssets empties along with the rest.
 */
#include "battle/actors/HeroComponent.h"

#include "battle/Battlefield.h"
#include "battle/actors/AnimatorComponent.h"
#include "battle/actors/BingNvExtension.h"
#include "battle/actors/ClipEventComponents.h"
#include "core/config/records/Hero.h"
#include "core/events/EventMgr.h"
#include "core/scenes/SceneMgr.h"
#include "core/sound/SoundManager.h"
#include "core/util/Strings.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"

namespace Yoln {
namespace {

// The first hero level with the god variants of the models: level 4 still takes the ordinary ones,
// level 5 and above the others.
constexpr int kGodLevel = 5;
constexpr float kSpeechVolume = 0.6f;
const Vec3 kWeaponGrip{180, 90, 90};

// Clears the position, rotation and scale that the template's root came with, so that the copy
// sits exactly on its parent.
Node& InstantiateInPlace(const Template& model, Node& parent) {
    Node& copy = Instantiate(model, parent);
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalEuler(Vec3(0));
    copy.SetLocalScale(1);
    return copy;
}

}  // namespace

void HeroComponent::Init(UserVoPtr player) {
    _player = std::move(player);
    Vo = _player->heroVo;
    Vo->userVo = _player;
    // Both animators must exist before AssembleModel, whose callbacks hand them the models.
    animator = Owner().Add<AnimatorComponent>();
    extensionAnimator = Owner().Add<ExtensionAnimator>();
    NormalStatus();

    LoadEffect("BlackHole", _blackHole);
    LoadEffect("chuansongmen_out", _portal);
    LoadEffect("shengji", _levelUp);
    LoadEffect("protected", _shield);
    LoadEffect("Sun", _pet);
    AssembleModel();

    StartRoutine(AddBubbleFollowed(), "AddBubbleFollowed");
    Listen(EventConst::UserSynced, *this, [this](const UserVoPtr& synced) { CelebrateLevelUp(synced); });
}

// The slot is captured by reference and filled when the effect arrives, so it has to outlive the
// load, as a member does. Until then it keeps its old value, and an empty name leaves it
// untouched.
void HeroComponent::LoadEffect(const std::string& name, TemplatePtr& slot) {
    if (name.empty()) return;
    _cachedBundles.Load<Template>(Battlefield::EffectArchive(name),
                                  [&slot](const TemplatePtr& effect) { slot = effect; });
}

void HeroComponent::LoadModel(const std::string& name, std::function<void(const Template&)> arrived, bool required) {
    if (name.empty()) return;
    const std::string archive = "Prefabs/Character/" + name;
    std::function<void()> missing;
    // Left empty for optional models, so that only the absence of a required one is reported to
    // the scene manager.
    if (required) missing = [archive] { SceneMgr::Instance().MissingInMatch(archive); };
    _cachedBundles.Load<Template>(
        archive, [arrived = std::move(arrived)](const TemplatePtr& model) { arrived(*model); }, std::move(missing));
}

void HeroComponent::AssembleModel() {
    const Hero& row = *Vo->Conf();
    const bool god = Vo->HeroLevel >= kGodLevel;
    // The fights wait on the body, so a hero without one would hold the match for ever.
    LoadModel(
        row.BodyConf(god), [this, god](const Template& model) { AddBody(model, god); }, true);
    LoadModel(row.HeadConf(god), [this](const Template& model) { animator->SetHead(Place(model, _normalModels)); });
    for (const std::string& weapon : row.WeaponSameLevelAsBody(god)) {
        LoadModel(weapon, [this](const Template& model) { animator->SetWeapon(Place(model, _normalModels)); });
    }
    LoadModel(row.WeaponExtension(god), [this](const Template& model) {
        Node& extension = Place(model, _normalModels);
        // Both animators get the same extension: the first moves it along with the body, the
        // second while it acts apart.
        animator->SetExtension(extension);
        extensionAnimator->SetExtension(extension);
        AddExtensionToCharacter(extension);
        CollectParts(extension);
    });
    LoadModel(row.Transformation, [this](const Template& model) {
        _transformationT = Place(model, _transformationModels);
        animator->SetTransformation(*_transformationT);
        CollectParts(*_transformationT);
    });
    LoadEffect(row.TransformEffect, _transformEffect);
}

// Adds the copy to the list of its form and applies the scales again at once. A weapon that
// arrives while the other form is shown is thus hidden from the start, and the first model of the
// other form hides the normal ones if the hero is already transformed.
Node& HeroComponent::Place(const Template& model, std::vector<Ref<Node>>& form) {
    Node& part = *form.emplace_back(InstantiateInPlace(model, Owner()));
    ShowForm();
    return part;
}

bool HeroComponent::ShowsOtherForm() const {
    // A hero whose other form is not there keeps its own, rather than vanish for the rest of the fight.
    return !_transformationStatus.empty() && !_transformationModels.empty();
}

void HeroComponent::ShowForm() {
    // Scaled away and not deactivated, so that the hidden form keeps moving in step.
    const bool transformed = ShowsOtherForm();
    for (const auto& model : _normalModels) model->SetLocalScale(transformed ? 0 : 1);
    for (const auto& model : _transformationModels) model->SetLocalScale(transformed ? 1 : 0);
}

void HeroComponent::AddBody(const Template& model, bool god) {
    // Set before the weapons are added, since AddWeaponOnBone looks for their bones in it.
    _bodyT = Place(model, _normalModels);
    animator->SetBody(*_bodyT);
    CollectParts(*_bodyT);
    Listen(EventConst::RefreshBuffs, *this, [this](const std::string& heroId) { RefreshShield(heroId); });
    for (const std::string& entry : Vo->Conf()->WeaponOnHand(god)) AddWeaponOnBone(entry);
}

void HeroComponent::AddWeaponOnBone(const std::string& entry) {
    if (entry.empty()) return;
    // An entry reads model, "@", bone: "sword@hand" hangs the model "sword" on the bone "hand".
    const std::optional<std::string> boneName = Piece(entry, '@', 1);
    // Only the body is searched: the other form has bones of the same names, and may have arrived first.
    const Ref<Node> bone = boneName ? _bodyT->FindDescendant(*boneName) : nullptr;
    // Only this weapon is given up; the loop in AddBody goes on to the next entry.
    if (!bone) return Log::Error("Hero {} has no bone for the weapon \"{}\"", Vo->ConfigId, entry);
    // The copy is not entered in _normalModels. Hanging below a bone of the body, it moves with
    // the body and is scaled away with it.
    LoadModel(Piece(entry, '@', 0).value(),
              [bone](const Template& model) { InstantiateInPlace(model, *bone).SetLocalEuler(kWeaponGrip); });
}

void HeroComponent::AddExtensionToCharacter(Node& extObj) {
    if (Vo->ConfigId != Hero::ZHEN_JI) return;
    if (const auto ice = extObj.FindInChildren<BingNvExtension>()) ice->BindHero(*this);
}

void HeroComponent::CollectParts(const Node& model) {
    // A model that arrives after Mute was called takes over the current setting here.
    if (const auto sound = model.FindInChildren<ActorSoundComponent>()) _actorSound.emplace_back(sound)->Mute(_inMute);
    if (const auto events = model.FindInChildren<AnimationEventComponent>()) _animationEvent.push_back(events);
}

// Asks again every frame until something has set `bubble`, so a listener may start later than the
// hero. The second test is needed because the bubble may have been set while the routine waited
// for the end of the frame.
Routine HeroComponent::AddBubbleFollowed() {
    while (!bubble) {
        co_await EndOfFrame();
        if (!bubble) Dispatch(EventConst::AddBubbleFollowed, *this);
    }
}

// Looks in the form that is currently shown, so the node changes with a transformation and should
// not be kept across one. It is null until that model has arrived, and also if the model has no
// such bone.
Ref<Node> HeroComponent::QueryBodySpineT() const {
    const Ref<Node> model = ShowsOtherForm() ? _transformationT : _bodyT;
    return model ? model->FindDescendant(BONEBODY_SPINE) : nullptr;
}

Vec3 HeroComponent::QueryBodySpinePos() const {
    const Ref<Node> spine = QueryBodySpineT();
    // The origin stands for "no spine yet", which a caller cannot tell from a real position there;
    // QueryBodySpineT can tell the two apart.
    return spine ? spine->Position() : Vec3(0);
}

void HeroComponent::Mute(bool muted) {
    if (!SoundManager::Instance().EffectSoundEnabled()) return;
    // Remembered for what comes later: CollectParts passes it to new models and PlaySpeech to new
    // speeches.
    _inMute = muted;
    for (const auto& sound : _actorSound) sound->Mute(muted);
    for (const auto& source : _speechAsPool) source->mute = muted;
}

void HeroComponent::PlaySound(const std::string& sound) {
    for (const auto& part : _actorSound) part->PlaySound(sound);
}

void HeroComponent::PlayVictorySpeech() {
    if (const std::string& line = Vo->Conf()->VictorySpeech; !line.empty()) Speak(line);
}

// A clip enters the cache only on arrival, so a line requested twice while loading is played once
// for each request.
void HeroComponent::Speak(const std::string& clipName) {
    if (const auto cached = _speechAc.find(clipName); cached != _speechAc.end()) return PlaySpeech(cached->second);
    _cachedBundles.Load<AudioClip>("Audios/Speech/" + clipName, [this, clipName](const AudioClipPtr& clip) {
        PlaySpeech(_speechAc[clipName] = clip);
    });
}

// Speeches may overlap: a source that is still playing is left alone, and a new one is made, on a
// node of its own, when none is idle. The pool therefore grows to the largest number heard at
// once.
void HeroComponent::PlaySpeech(const AudioClipPtr& clip) {
    const auto idle = std::ranges::find_if(_speechAsPool, [](const auto& source) { return !source->IsPlaying(); });
    AudioSource& source = idle != _speechAsPool.end()
                              ? **idle
                              : *_speechAsPool.emplace_back(Node::Create("Speech", Owner()).Add<AudioSource>());
    source.clip = clip;
    source.volume = kSpeechVolume;
    source.mute = _inMute || !SoundManager::Instance().EffectSoundEnabled();
    source.Play();
}

void HeroComponent::UnloadAssets() {
    _speechAc.clear();
    // Each speech source has its own node, so destroying the owner removes both. The exchange
    // empties the member before the walk, and a later Speak starts with a new pool.
    for (const auto& source : std::exchange(_speechAsPool, {})) Destroy(source->Owner());
    RemovePets();
    // Only the references are dropped here, not the nodes; from now on ShowForm has nothing to
    // scale.
    _normalModels.clear();
    _transformationModels.clear();
    _cachedBundles.Release();
    for (const auto& sound : std::exchange(_actorSound, {})) sound->Unload();
    for (const auto& events : std::exchange(_animationEvent, {})) events->Unload();
}

void HeroComponent::OnDestroy() {
    Destroy(bubble);
    // At shutdown the event manager may be gone before the hero, and the pets are then left alone.
    if (EventMgr::HaveInstance()) RemovePets();
    UnlistenAll(*this);
    _cachedBundles.Release();
}

}  // namespace Yoln
