#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Yoln {

/// Plays the sprites `m_imagePrefix` + 1, 2, ... of the atlas "UI" on its node's image.
class ImageAnimation final : public Component {
public:
    static void Describe(Fields<ImageAnimation>& fields);

    /// As the fire of a winning streak: shown from two wins on, in that streak's colour.
    void SetColorBuyWins(int wins);

private:
    void OnCreate() override;
    void Update() override;

    std::string m_imagePrefix;
    int m_imageCount = 0;
    float m_speed = 30;  // frames a second
    float m_delay = 0;
    double _createdAt = 0;
    float _gathered = 0;
    int _frame = 0;
};

/// Flips through the grid of tiles in its raw image's texture, row by row from the top left.
class TextureSheetAnimation final : public Component {
public:
    static void Describe(Fields<TextureSheetAnimation>& fields);

private:
    void OnStart() override { ShowTile(); }
    void Update() override;
    void ShowTile();

    Vec2 m_tiles{1};
    float m_speed = 0;  // tiles a second
    float _gathered = 0;
    int _tile = 0;
};

/// Loops the sprites of the match-up picture, by rendered frames.
class PkAnimationComponent final : public Component {
public:
    static void Describe(Fields<PkAnimationComponent>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutine("PlayAnimation"); }
    Routine PlayAnimation();

    Ref<Image> m_image;
    std::vector<std::shared_ptr<Sprite>> m_sprites;
    int m_frameDuration = 8;
    int _frames = 0;
    std::size_t _shown = 0;
};

/// A spinner.
class RectTransformRotate final : public Component {
public:
    static void Describe(Fields<RectTransformRotate>& fields);

    void Rotate() { _rotating = true; }
    void Reset();

private:
    void OnStart() override { _rotating |= m_rotateOnStart; }
    void Update() override;

    bool m_clockwise = true;
    float m_speed = 1;  // degrees a frame
    bool m_rotateOnStart = false;
    bool _rotating = false;
};

/// Makes its node's text pulse.
class BreathTextComponent final : public Component {
public:
    static void Describe(Fields<BreathTextComponent>& fields);

private:
    void OnStart() override { Breathe(); }
    void Breathe();

    float m_duration = 1;
};

}  // namespace Yoln
