#pragma once

#include <array>
#include <functional>
#include <map>

#include "battle/ArchiveUses.h"
#include "core/Prelude.h"
#include "net/records/UserVo.h"

namespace Yoln {

struct Action;
class ActorSoundComponent;
class AnimationEventComponent;
class AnimatorComponent;
class BuffShiComponent;
class ExtensionAnimator;

/// A hero on the battlefield. It assembles its model from the parts that its `Hero` row names, which arrive in any
/// order; whatever is missing is left out, and animations asked for before the body is there are lost. Without the body
/// the match cannot go on; without another part the hero plays as it stands, and one without its other form keeps its
/// own when it transforms.
class HeroComponent final : public Component {
public:
    enum class TurnStatus { None, Won, Lost, Draw };
    using Finished = std::function<void(HeroComponent&)>;

    static constexpr std::string_view BONE_LEFT_HAND = "Bip001 Prop2";
    static constexpr std::string_view BONE_RIGHT_HAND = "Bip001 Prop1";
    static constexpr std::string_view BONEBODY_SPINE = "Bip001 Spine1";
    /// Around the left and the right fighter, in its own space.
    static const std::array<Vec3, 4> PetsPositionsLeft;
    static const std::array<Vec3, 4> PetsPositionsRight;

    /// Becomes that player's hero, which must exist and have a row, and stands at home. Called once.
    void Init(UserVoPtr player);
    /// Gives back every archive that the actor and its parts hold, before it is destroyed.
    void UnloadAssets();

    /// The actor keeps its player's record alive, also after a mirror has left the roster.
    const UserVoPtr& Player() const { return _player; }
    bool InLeft() const { return _player->InLeft(); }
    /// How this turn's duel ended; `None` again once the hero is home.
    TurnStatus CurrentTurnStatus() const { return _currentTurnStatus; }
    /// The bone at which effects aim, of the form that the hero is in.
    Ref<Node> QueryBodySpineT() const;
    /// The origin without that bone.
    Vec3 QueryBodySpinePos() const;

    // Coming and going. With `rightNow` the hero is put in place without animation.

    void NormalStatus();
    void RunToFightingPlace(bool rightNow);
    void TeleportFromHome(bool rightNow);
    void TeleportToFightingPlace(int targetHomeIndex, bool rightNow);
    /// Opens a portal for a visitor who did not lose. For any other hero it does nothing, and does not call back.
    void LeaveBattlefield(const Finished& finished = {});
    void GoHome(Finished finished = {});
    /// Goes under the ground: over that many seconds if its row says so, and at once when they are negative.
    void BodySinking(float duration);

    // Fighting.

    /// Attacks a second; a negative value changes nothing.
    void SetSpeed(float valueSpeed);
    void PlayAttack(const Action& action);
    void PlaySkillActive(const Action& action);
    /// Takes the other form; an empty name returns to the normal one.
    void Transformation(std::string transformation);
    void Won();
    void Lost();
    void Draw();
    /// Celebrates again and again until stopped.
    void PlayVictoryAnimation();
    void StopVictoryAnimation();
    /// Idles for ever, with a celebration now and then.
    void RandomVictory();

    // Pets.

    void AddPets();
    void AddPetByVo(const std::shared_ptr<PetVo>& petVo);
    void RemovePets();
    Ref<Node> QueryPetObj(std::string_view petId) const;
    Vec3 PetPositionByIndex(int index) const;
    Color PetColor() const;
    /// Raises the pets' level with the evolution mark.
    void SyncJinHuaMark(const MarkVo& markVo);

    // Sound.

    /// For a hero out of view. Ignored while effect sounds are off.
    void Mute(bool muted);
    void PlaySound(const std::string& sound);
    void PlayVictorySpeech();

    HeroVoPtr Vo;
    Ref<AnimatorComponent> animator;
    Ref<ExtensionAnimator> extensionAnimator;
    /// The node of the name tag. The actor dispatches `AddBubbleFollowed` every frame until the tag has set this, and
    /// takes the tag with it when it is destroyed.
    Ref<Node> bubble;
    /// The level that was last celebrated.
    int UpgradeReminderLevel = 0;

protected:
    void OnDestroy() override;

private:
    using TemplatePtr = std::shared_ptr<Template>;

    // HeroComponent.cpp: assembly and sound.
    void LoadEffect(const std::string& name, TemplatePtr& slot);
    /// Loads a model from "Prefabs/Character/"; one that is `required` and fails leaves the match for home.
    void LoadModel(const std::string& name, std::function<void(const Template&)> arrived, bool required = false);
    void AssembleModel();
    Node& Place(const Template& model, std::vector<Ref<Node>>& form);
    /// Whether the hero is transformed and its other form has arrived to be shown.
    bool ShowsOtherForm() const;
    void ShowForm();
    void AddBody(const Template& model, bool god);
    void AddWeaponOnBone(const std::string& entry);
    void AddExtensionToCharacter(Node& extObj);
    void CollectParts(const Node& model);
    Routine AddBubbleFollowed();
    void Speak(const std::string& clipName);
    void PlaySpeech(const std::shared_ptr<AudioClip>& clip);

    // HeroComponentMoves.cpp
    void Face(float yaw);
    void TurnTo(float yaw);
    void RunTo(Vec3 place, float yawOnArrival, std::function<void()> arrived);
    void AppearAt(Vec3 place);
    Routine DelayAppears(Vec3 place);
    void SpawnInWorld(const TemplatePtr& effect, Vec3 place);

    // HeroComponentFight.cpp
    void Play(std::string_view animation, std::function<void()> then = {});
    void EndFight(TurnStatus status);
    Routine PlayWon();
    Routine RestBetweenVictories();
    void RefreshShield(const std::string& heroId);
    void CelebrateLevelUp(const UserVoPtr& synced);

    // HeroComponentPets.cpp
    Routine PlacePets();
    void Tint(const Node& pet) const;

    UserVoPtr _player;
    TurnStatus _currentTurnStatus = TurnStatus::None;
    Ref<Node> _bodyT;
    Ref<Node> _transformationT;
    Ref<BuffShiComponent> _buffShiComponent;
    std::string _transformationStatus;
    TemplatePtr _blackHole;
    TemplatePtr _portal;
    TemplatePtr _levelUp;
    TemplatePtr _shield;
    TemplatePtr _pet;
    TemplatePtr _transformEffect;
    std::map<std::string, Ref<Node>, std::less<>> _pets;
    std::vector<Ref<Node>> _normalModels;
    std::vector<Ref<Node>> _transformationModels;
    std::vector<Ref<ActorSoundComponent>> _actorSound;
    std::vector<Ref<AnimationEventComponent>> _animationEvent;
    ArchiveUses _cachedBundles;
    std::map<std::string, std::shared_ptr<AudioClip>> _speechAc;
    std::vector<Ref<AudioSource>> _speechAsPool;
    bool _inMute = false;
};

}  // namespace Yoln
