#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

namespace Yoln {

/// A text that shows the localised text of its key. Without a key, or a text for it, it keeps what it shows.
class UIText final : public Text {
public:
    static void Describe(Fields<UIText>& fields);

    const std::string& Key() const { return mKey; }
    void SetKey(std::string key) { SetText(std::move(key), GetText()); }
    using Text::SetText;
    /// Shows `txt` when the key has no text.
    void SetText(std::string key, std::string_view txt);
    void Refresh();

private:
    void OnStart() override;

    std::string mKey;
};

}  // namespace Yoln
