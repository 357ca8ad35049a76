/*
 * Checks which sounds SoundManager lets through, when their audio is released, and what becomes of
 * sounds, music and emitters that are cancelled while loading. SetUp registers a small sound table
 * under test names, most of them sharing one long file so that they are still playing when the
 * checks run.
 */
#include "core/sound/SoundManager.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/SoundData.h"
#include "core/sound/ParticleAudioComponent.h"
#include "core/sound/SoundEmitter.h"
#include "engine/audio/AudioSource.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

class Sounds : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const auto fileOf = [](std::string_view name) {
            return ConfigMgr::Instance()
                .Find<SoundData>([&](const auto& row) { return row.name == name; })
                ->RandomFileName();
        };
        // The file names are looked up before Register puts the test's own rows in place.
        longFile = fileOf("bgm");
        std::vector<SoundData> rows;
        const auto add = [&](std::string name, std::string file) -> SoundData& {
            SoundData& row = rows.emplace_back();
            row.name = std::move(name);
            row.fileNames = {std::move(file)};
            return row;
        };
        // Eleven names for one file: the repeat rule goes by name, so they do not block each
        // other.
        for (int i = 0; i <= 10; ++i) add(fmt::format("long{}", i), longFile);
        add("short", fileOf("click"));
        add("battle", fileOf("battle"));
        add("many", longFile).NoResolved = true;
        ConfigMgr::Instance().Register(std::move(rows));
        Manager().Initialize();
    }

    static SoundManager& Manager() { return SoundManager::Instance(); }

    std::string longFile;
};

TEST_F(Sounds, RepeatsAndCrowdsAreRefused) {
    const auto first = Manager().PlaySound("long0");
    Manager().PlaySound("many");
    // With long0 and "many" this makes ten sounds at once. The next one is refused, but "many" is
    // let in again because its row sets NoResolved.
    for (int i = 1; i < 9; ++i) EXPECT_TRUE(Manager().PlaySound(fmt::format("long{}", i)));
    EXPECT_FALSE(Manager().PlaySound("long10"));
    EXPECT_TRUE(Manager().PlaySound("many"));
    Wait(0.1);
    // After 0.1 s the same name is still refused; after 0.5 s it plays again, on the same sound
    // object.
    EXPECT_FALSE(Manager().PlaySound("long0"));
    Wait(0.4);
    EXPECT_EQ(Manager().PlaySound("long0"), first);
}

TEST_F(Sounds, ReplayedAudioIsUnloadedWhenItIsOver) {
    const auto sound = Manager().PlaySound("short");
    ASSERT_TRUE(WaitUntil([&] { return sound->clip != nullptr; }));
    // A weak pointer, so that the test does not itself keep the audio loaded.
    const std::weak_ptr<AudioClip> audio = sound->clip;
    // Long enough for the repeat to be accepted.
    Wait(0.35);
    Manager().PlaySound("short");
    EXPECT_TRUE(WaitUntil([&] { return audio.expired(); }, 3));
}

TEST_F(Sounds, ADiscardedSoundIsNeverHeardAndDoesNotSilenceTheNext) {
    // Discarded before its audio has arrived, so the load must end in silence.
    Manager().PlaySound("long0")->Discard();
    Steps(4);
    EXPECT_FALSE(Manager().soundSource->IsPlaying());
    EXPECT_TRUE(Manager().PlaySound("long0")->IsPlaying());
}

TEST_F(Sounds, MusicThatArrivesTooLateDoesNotStart) {
    Manager().PlayMusic("long0");
    // The stop comes before the clip does. Below, two requests overlap in the same way and the
    // later one must win.
    Manager().StopMusic();
    Steps(5);
    EXPECT_FALSE(Manager().musicSource->IsPlaying());

    Manager().PlayMusic("battle");
    Manager().PlayMusic("long1");
    Steps(5);
    EXPECT_EQ(Manager().musicSource->clip->name, longFile.substr(longFile.rfind('/') + 1));
}

TEST_F(Sounds, AnEmitterPlaysWhereItIsUnlessItIsGone) {
    const auto emit = [](std::string name) -> Node& {
        Node& node = Node::Create("Emitter");
        // Kept inactive until the fields are set, so that the emitter starts with its name and 3D
        // flag in place.
        node.SetActive(false);
        auto& emitter = node.Add<SoundEmitter>();
        emitter.soundName = std::move(name);
        emitter.is3D = true;
        node.SetActive(true);
        return node;
    };
    emit("long0").SetPosition({20, 0, 0});
    // Destroyed before a frame has passed, so it must not be heard even within 100 units.
    DestroyImmediate(emit("long1"));
    Steps(2);
    EXPECT_TRUE(Manager().IsSoundPlayingNearBy("long0", {20, 0, 0}, 1));
    EXPECT_FALSE(Manager().IsSoundPlayingNearBy("long1", {0, 0, 0}, 100));
}

TEST_F(Sounds, AnEffectsSoundLoopsAtItsLengthUntilStopped) {
    Node& node = Node::Create("Effect");
    node.SetActive(false);
    auto& effect = node.Add<ParticleAudioComponent>();
    effect.m_clip = Assets::Load<AudioClip>("Audios/" + longFile);
    effect.m_length = 0.5f;
    effect.m_loop = true;
    node.SetActive(true);
    const Ref<AudioSource> source = node.FindInChildren<AudioSource>();
    // At a length of 0.5 s this is four rounds and 0.2 s, so the position is near 0.2; without the
    // loop it would be near 2.2.
    Wait(2.2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->PlayPosition(), 0.55f);
    effect.Stop();
    Wait(1);
    // Stop ends the restarts but not the sound, which now runs on past the 0.5 s mark.
    EXPECT_GT(source->PlayPosition(), 0.9f);
}

}  // namespace
}  // namespace Yoln::Testing
