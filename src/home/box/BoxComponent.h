#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "engine/anim/Ease.h"
#include "engine/render/ModelRenderer.h"
#include "net/account/HomeBoxInfoVO.h"

namespace Yoln {

class BoxGroupComponent;

/// The 3D treasure box, with its own camera, and the cards that fly out of it. A screen shows it through a `BoxHost`.
class BoxComponent final : public Component {
public:
    /// Makes the card for an item.
    using GetItemObj = std::function<Node&(int index)>;
    /// Adjusts that card once it has been placed.
    using PostGetItemObj = std::function<void(int index, Node& card)>;

    static constexpr int kBestQuality = 3;

    static void Describe(Fields<BoxComponent>& fields);

    void Down();
    void Reset();
    void Hit();
    void Open();
    /// Levels beyond the last count as the last, here and for the texture.
    void ZoomTo(int level);
    /// Also shows the box itself, which is hidden at first.
    void ChangeBoxTexture(int level);
    void ChangeToResultCameraStatus();
    /// Stops the routines of the box and of its group.
    void StopRoutines();

    /// Flies in a card for each hero or card fragment; other items get none.
    void ShowResult3D(const std::vector<BoxItem>& items);
    /// The same with the caller's own cards.
    void ShowResult3D(int count, const GetItemObj& getItemObj, const PostGetItemObj& postGetItemObj = {});
    void PlayFlyAnimation();
    void PlayFlowAnimation();

    Ref<Camera> m_camera;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine ChangeCameraWhenOpened();
    void BeginResult();
    void FlowAnimtion3D(Node& target) const;

    Ref<Animator> m_boxAnimator;
    Ref<BoxGroupComponent> m_boxGroup;
    Ref<ModelRenderer> m_boxMeshRenderer;
    Ref<Node> _shadowTexture;
    // By zoom level: the scale and the local z.
    std::vector<float> m_boxSizeScale, m_boxSizePosition, m_shadowSizeScale, m_shadowSizePosition;
    int _wantedTexture = 0;

    Ref<Node> cardGroup;
    Vec3 flowPos{0.2f};
    Vec3 flowPosTime{5};
    Ease flowPosEase = Ease::Linear;
    Vec3 flowRot{2, 5, 1};
    Vec3 flowRotime{5};
    Ease flowRotEase = Ease::Linear;
    Vec3 flowScale{0};
    Vec3 flowScaleTime{2};
    Ease flowScaleEase = Ease::Linear;
};

}  // namespace Yoln
