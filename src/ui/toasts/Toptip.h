#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/Prelude.h"

namespace Yoln {

/// One pooled toast.
class Toptip final : public Component {
public:
    using ShowAction = std::function<void(const std::any& tagData)>;

    static constexpr std::string_view 金色 = "#FFC94A";
    static constexpr std::string_view 蓝色 = "#3DA4FF";
    static constexpr std::string_view 紫色 = "#9274FF";
    static constexpr std::string_view 红色 = "#FF7676";

    static void Describe(Fields<Toptip>& fields);

    float getHeight() const { return Owner().Size().y; }
    void Show() const;
    void onCompleted() { Destroy(Owner()); }
    /// Stops its fades and slides.
    void StopAnimations();

    Ref<Text> label;
    Ref<Text> label2;
    Ref<Image> icon1;
    Ref<Image> icon2;
    Ref<Image> winsIcon;
    Ref<CanvasGroup> canvasGroup;
    /// Its stage in the queue mode, its slot in the stacking mode.
    int position = 0;
    bool leaving = false;
    /// Where its template puts it.
    Vec2 home{0};
    /// Where the manager put it for this show, which it leaves to keep clear of a dialog.
    Vec2 placed{0};
    ShowAction OnShowAction;
    std::any TagData;
    std::string tipId;

private:
    void OnCreate() override;
};

}  // namespace Yoln
