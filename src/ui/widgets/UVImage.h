#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace Yoln {

/// An image that shows its sprite zoomed and shifted within a rounded rectangle; made for faces in round frames.
class UVImage final : public Image {
public:
    static void Describe(Fields<UVImage>& fields);

    /// 1 fits the picture to the rectangle; more zooms in on its middle.
    void SetScale(float zoom);
    /// Moves the picture right and down, in its own pixels.
    void SetPaddingTopLeft(Vec2 padding);

private:
    void BuildMesh(GraphicMesh& mesh) override;

    float scale = 1;
    Vec2 paddingTopLeft{0};
    /// Half the shorter side or more gives a circle.
    float cornerRadius = 0;
};

}  // namespace Yoln
