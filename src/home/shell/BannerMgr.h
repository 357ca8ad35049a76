#pragma once

#include <string>

#include "core/Prelude.h"

namespace Yoln {

/// One line of the banner. The `TweenPlayer`s on its node move it.
class BannerItem final : public Component {
public:
    static void Describe(Fields<BannerItem>& fields);

    Ref<Text> text;
    Ref<Image> image;
    Ref<CanvasGroup> canvasGroup;
};

/// The notice banner of the home battle page. Two items take turns, so that one can leave while the next comes in.
class BannerMgr final : public Component {
public:
    static void Describe(Fields<BannerMgr>& fields);

    /// Shows the next message.
    void DOPlay();
    void DOStop() { hideAll(); }

private:
    void OnCreate() override;
    void PlayBanner(const std::string& text);
    void hideAll();

    Ref<BannerItem> bannerPrefab;
    Ref<BannerItem> bannerOther;
    Ref<BannerItem> currBanner;
    Vec3 bannerPos{0};
    float bannerAlpha = 1;
    std::size_t lastBannerMsg = 0;
    bool autoPlay = false;
};

}  // namespace Yoln
