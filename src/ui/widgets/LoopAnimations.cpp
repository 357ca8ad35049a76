/*
 * Runs small endless animations: sprite sequences, texture tiles, a spinner and pulsing text. The
 * sprite and tile players driven by `Update` share `Due` for their pace, whereas the match-up
 * picture and the spinner count frames, so their speed follows the frame rate. The text has no
 * update of its own; the end of each fade starts the next one.
 */
#include "ui/widgets/LoopAnimations.h"

#include "core/media/SpriteLoader.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Yoln {

namespace {

struct StreakColor {
    int fromWins;
    std::uint32_t rgba;
};
// Must stay sorted from most wins to fewest, because the search takes the first entry that fits:
// 12 wins skip 20 and take the entry for 10.
constexpr std::array<StreakColor, 4> kStreakColors{
    {{20, 0xFF00FFFF}, {10, 0x00FF00FF}, {5, 0x00FFFFFF}, {2, 0xFFE100FF}}};

constexpr int kPkFrameRate = 30;
constexpr float kFaintest = 0.1f;
constexpr float kNearlyOpaque = 0.99f;

/// Gathers the frame's time; true each time more than one period of that rate has built up.
bool Due(float& gathered, float perSecond) {
    gathered += Time::Delta();
    // A rate of 0 is never due, so the animation stands still.
    if (gathered * perSecond <= 1) return false;
    // Keeps the part of a period left over, so the pace holds on average. Whole extra periods are
    // dropped: after a long frame the animation moves one step, not several.
    gathered = std::fmod(gathered, 1 / perSecond);
    return true;
}

}  // namespace

void ImageAnimation::Describe(Fields<ImageAnimation>& fields) {
    fields.Add("m_imagePrefix", &ImageAnimation::m_imagePrefix)
        .Add("m_imageCount", &ImageAnimation::m_imageCount)
        .Add("m_speed", &ImageAnimation::m_speed)
        .Add("m_delay", &ImageAnimation::m_delay);
}

void ImageAnimation::SetColorBuyWins(int wins) {
    const auto streak = std::ranges::find_if(kStreakColors, [wins](StreakColor s) { return wins >= s.fromWins; });
    // Fewer than two wins match no entry and hide the node.
    Owner().SetActive(streak != kStreakColors.end());
    if (streak != kStreakColors.end()) Owner().Get<Image>().SetColor(Color::FromRgba(streak->rgba));
}

void ImageAnimation::OnCreate() {
    _createdAt = Time::Now();
    // Stays hidden until the first sprite has arrived.
    Owner().Get<Image>().SetEnabled(false);
}

void ImageAnimation::Update() {
    // The order matters: `Due` is not reached during the delay, so no time builds up before the
    // start.
    if (m_imageCount <= 0 || Time::Now() - _createdAt <= m_delay || !Due(_gathered, m_speed)) return;
    // Sprite numbers start at 1: with a count of 3 the sequence is 1, 2, 3, 1.
    _frame = _frame % m_imageCount + 1;
    SpriteLoader::Instance().Load("UI", m_imagePrefix + std::to_string(_frame), Bind([this](const SpritePtr& sprite) {
                                      auto& image = Owner().Get<Image>();
                                      image.SetSprite(sprite);
                                      image.SetEnabled(sprite != nullptr);
                                  }));
}

void TextureSheetAnimation::Describe(Fields<TextureSheetAnimation>& fields) {
    fields.Add("m_tiles", &TextureSheetAnimation::m_tiles).Add("m_speed", &TextureSheetAnimation::m_speed);
}

void TextureSheetAnimation::Update() {
    if (!Due(_gathered, m_speed)) return;
    ++_tile;
    ShowTile();
}

void TextureSheetAnimation::ShowTile() {
    // At least one tile each way, so the divisions below cannot be by zero.
    const glm::ivec2 grid = glm::max(glm::ivec2(m_tiles), 1);
    _tile %= grid.x * grid.y;
    // Texture coordinates start at the bottom, tiles at the top, so the row is flipped. In a grid
    // of 4 by 2, tile 5 is column 1 of the lower row, which is cell (1, 0).
    const Vec2 cell(_tile % grid.x, grid.y - 1 - _tile / grid.x);
    Owner().Get<RawImage>().SetUvRect({cell / Vec2(grid), (cell + 1.0f) / Vec2(grid)});
}

void PkAnimationComponent::Describe(Fields<PkAnimationComponent>& fields) {
    fields.Add("m_image", &PkAnimationComponent::m_image)
        .Add("m_sprites", &PkAnimationComponent::m_sprites)
        .Add("m_frameDuration", &PkAnimationComponent::m_frameDuration);
}

void PkAnimationComponent::OnEnable() {
    // `m_frameDuration` counts frames, so this target sets the pace: 8 frames at 30 a second hold
    // a sprite for about 0.27 seconds.
    Time::SetTargetFrameRate(kPkFrameRate);
    StartRoutine(PlayAnimation(), "PlayAnimation");
}

Routine PkAnimationComponent::PlayAnimation() {
    // The position is kept in members, so enabling the node again goes on from the same sprite.
    // The check for an empty list also guards the remainder below.
    while (m_image && !m_sprites.empty()) {
        if (_frames >= m_frameDuration) {
            _frames = 0;
            _shown = (_shown + 1) % m_sprites.size();
            m_image->SetSprite(m_sprites[_shown]);
        }
        co_await EndOfFrame();
        ++_frames;
    }
}

void RectTransformRotate::Describe(Fields<RectTransformRotate>& fields) {
    fields.Add("m_clockwise", &RectTransformRotate::m_clockwise)
        .Add("m_speed", &RectTransformRotate::m_speed)
        .Add("m_rotateOnStart", &RectTransformRotate::m_rotateOnStart);
}

void RectTransformRotate::Reset() {
    _rotating = false;
    Owner().SetLocalEuler(Vec3(0));
}

void RectTransformRotate::Update() {
    if (!_rotating) return;
    const Quat turn = FromEuler({0, 0, m_clockwise ? -m_speed : m_speed});
    // Normalized each frame, since rounding errors in repeated products would slowly distort the
    // rotation.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
}

void BreathTextComponent::Describe(Fields<BreathTextComponent>& fields) {
    fields.Add("m_duration", &BreathTextComponent::m_duration);
}

void BreathTextComponent::Breathe() {
    auto& text = Owner().Get<Text>();
    // Compared with a value just under 1, so a fade that ends a rounding error short still turns
    // round. Text that starts half transparent first fades in.
    const float alpha = text.GetColor().a > kNearlyOpaque ? kFaintest : 1;
    Tweens::Fade(text, alpha, m_duration).OnComplete(Bind([this] { Breathe(); }));
}

}  // namespace Yoln
