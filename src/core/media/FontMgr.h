#pragma once

#include <functional>

#include "core/MonoSingleton.h"

namespace Yoln {

/// Gives texts one of the two UI fonts: at once when it is loaded, otherwise in the frame after it arrives.
class FontMgr final : public MonoSingleton<FontMgr> {
public:
    /// The font for reading.
    void SetFont(Ref<Text> text) { Request(_font, text); }
    /// The font for numbers.
    void SetFont_C(Ref<Text> text) { Request(_font_c, text); }
    /// Downloads a font file; answers null when that fails or it is no font.
    void LoadFromRemote(const std::string& remoteUrl, std::function<void(std::shared_ptr<Font>)> loadFinished);

private:
    struct Slot {
        std::string name;
        std::shared_ptr<Font> font;
        std::vector<Ref<Text>> waiting;
    };

    void Request(Slot& slot, Ref<Text> text);
    void Update() override;

    Slot _font{"font", {}, {}};
    Slot _font_c{"font_c", {}, {}};
};

}  // namespace Yoln
