/*
 * Checks the timing and the loudness of an AudioSource. Without an open device the play position
 * still follows the time that passes; with a loopback device the rendered samples are measured, x
 * for the left ear and y for the right.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Services.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;
using namespace std::string_literals;

/// One second of a tone, as a Sun audio file: 8-bit mono at 8000 samples a second.
AudioClipPtr Tone() {
    std::string file = ".snd\0\0\0\x18\xFF\xFF\xFF\xFF\0\0\0\x02\0\0\x1F\x40\0\0\0\x01"s;
    for (int i = 0; i < 8000; ++i) file += static_cast<char>(60 * std::sin(i * 0.3));
    return AudioClip::FromFile(file);
}

using Audio = EngineTest;

TEST_F(Audio, KeepsTimeWithoutADevice) {
    auto& source = Node::Create("Source").Add<AudioSource>();
    source.clip = Tone();
    source.pitch = 2;
    source.Play();
    Wait(0.4);
    // Pitch 2 plays twice as fast: 0.4 seconds reach 0.8 of the clip's one second, and 0.2 more
    // pass its end.
    EXPECT_NEAR(source.PlayPosition(), 0.8, 0.01);
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Wait(3.2);
    // 3.2 seconds cover 6.4 of the clip, which is six full rounds and 0.4.
    EXPECT_NEAR(source.PlayPosition(), 0.4, 0.01);
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(AudioClip::FromFile("RIFF and nothing more"), std::runtime_error);
}

TEST_F(Audio, IsHeardByVolumeDistanceAndSide) {
    auto& device = Service<AudioDevice>();
    device.OpenLoopback();
    ASSERT_TRUE(device.IsOpen());
    Node::Create("Ears").Add<AudioListener>();
    auto& source = Node::Create("Source").Add<AudioSource>();
    const auto loudness = [&](float volumeScale) {
        source.Stop();
        // Renders away what may remain of the sound before, so that it does not count in the new
        // peak.
        device.Render(4000);
        source.PlayOneShot(Tone(), volumeScale);
        Vec2 peak(0);
        for (const Vec2& sample : device.Render(4000)) peak = glm::max(peak, glm::abs(sample));
        return peak;
    };

    const float full = loudness(1).x;
    EXPECT_GT(full, 0.1f);
    EXPECT_NEAR(loudness(0.5f).x, full / 2, 0.02);
    source.spatialBlend = 1;
    source.minDistance = 30;
    source.maxDistance = 50;
    // Halfway between the two distances, so half the loudness: (50 - 40) / (50 - 30) = 0.5.
    source.Owner().SetPosition({0, 0, 40});
    EXPECT_NEAR(loudness(1).x, full / 2, 0.02);
    // Nearer than minDistance, so distance takes nothing away and the side alone makes the
    // difference.
    source.Owner().SetPosition({10, 0, 0});
    EXPECT_GT(loudness(1).y, 2 * loudness(1).x);
    source.mute = true;
    EXPECT_LT(loudness(1).y, 0.001f);
}

}  // namespace
}  // namespace Yoln::Testing
