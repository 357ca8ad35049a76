/*
 * Queues texts in the slot of their font until the load fills it. `Update` then serves the queue
 * through `Request` and turns itself off when both queues are empty. Fonts from a remote file
 * bypass the slots and go straight to the caller.
 */
#include "core/media/FontMgr.h"

#include "core/resources/ResourceMgr.h"
#include "engine/ui/Text.h"
#include "net/http/HttpMgr.h"

namespace Yoln {

void FontMgr::LoadFromRemote(const std::string& remoteUrl, std::function<void(FontPtr)> loadFinished) {
    HttpMgr::Instance().Get(remoteUrl, [remoteUrl, loadFinished](const SimpleResponse* response) {
        FontPtr font;
        try {
            if (response) font = Font::FromFile(response->Data);
        } catch (const std::runtime_error& failure) {
            Log::Error("Cannot read {}: {}", remoteUrl, failure.what());
        }
        loadFinished(std::move(font));
    });
}

void FontMgr::Request(Slot& slot, Ref<Text> text) {
    if (!text) return;
    if (slot.font) return text->SetFont(slot.font);
    slot.waiting.push_back(text);
    SetEnabled(true);
    ResourceMgr::Instance().Load<Font>("fonts/" + slot.name, slot.name,
                                       Bind([&slot](FontPtr font) { slot.font = std::move(font); }));
}

void FontMgr::Update() {
    for (Slot* slot : {&_font, &_font_c}) {
        if (!slot->font) continue;
        // The queue is emptied before the loop, because `Request` may itself append to it. Texts
        // destroyed while waiting are skipped there.
        for (const Ref<Text>& text : std::exchange(slot->waiting, {})) Request(*slot, text);
    }
    if (_font.waiting.empty() && _font_c.waiting.empty()) SetEnabled(false);
}

}  // namespace Yoln
