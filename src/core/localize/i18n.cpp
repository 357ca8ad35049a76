/*
 * Holds the current language and one table of texts, and answers lookups from that table with the
 * key or a fallback as substitute. Tables arrive through `LoadTable`, which a language change or a
 * lookup without a table sets off. Until a new table has been parsed in full, lookups go on using
 * the previous one. A language change ends in `AnnounceLanguage`, which refreshes the texts on
 * screen before it tells the listeners.
 */
#include "core/localize/i18n.h"

#include <map>

#include "core/config/ProtoBufUtil.h"
#include "core/events/EventMgr.h"
#include "core/localize/LanguageInfo.h"
#include "core/localize/UIText.h"
#include "core/resources/ResourceMgr.h"
#include "core/util/Strings.h"

namespace Yoln::i18n {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    ELanguage _language = ELanguage::None;
    std::optional<Table> CurrentLangs;
};

RunLocal<State> state;

std::string NameOf(ELanguage language) {
    return language == ELanguage::CN ? "CN" : language == ELanguage::TW ? "TW" : "None";
}

std::optional<Table> ParseTable(const TextAsset& file) {
    auto info = ProtoBufUtil::Deserialize<LanguageInfo>(file.bytes);
    if (!info) return std::nullopt;
    Table table;
    for (std::size_t i = 0; i < info->keys.size(); ++i) {
        // A text is needed for each key, and a key may occur once. With three keys and two values
        // the third key, at index 2, rejects the whole table. Surplus values are ignored.
        if (i < info->values.size() && table.emplace(info->keys[i], std::move(info->values[i])).second) continue;
        Log::Error("Language table {}: the key {} is repeated or has no text", file.name, info->keys[i]);
        return std::nullopt;
    }
    return table;
}

void LoadTable(std::function<void()> loaded) {
    const ELanguage language = state->_language;
    if (language == ELanguage::None) return;
    const std::string name = NameOf(language);
    ResourceMgr::Instance().Load<TextAsset>("Localized/" + name, name, [language, loaded](const auto& file) {
        // The language may have changed while the file was loading; a late answer for the old one
        // must not replace the newer table.
        if (!file || language != state->_language) return;
        auto table = ParseTable(*file);
        if (!table) return;
        // Stored before `loaded` runs, since the refresh it triggers reads this table.
        state->CurrentLangs = std::move(table);
        if (loaded) loaded();
    });
}

void AnnounceLanguage() {
    for (const Ref<UIText>& text : Scenes::FindAll<UIText>(Search::IncludeInactive)) text->Refresh();
    if (EventMgr::HaveInstance()) Dispatch(EventConst::LanguageChanged);
}

}  // namespace

std::string _(std::string_view key) {
    return _NB(key).value_or(std::string(key));
}

std::string _(std::string_view key, std::string_view fallBack) {
    if (key.empty()) return std::string(fallBack);
    // The text is settled before any loading starts, so this call returns the fallback even if the
    // table arrives at once.
    std::string text = _NB(key).value_or(std::string(fallBack));
    if (!IsLoaded()) LoadContent();
    return text;
}

std::string _(std::string_view key, std::string_view fallBack, const Parameters& parameters) {
    std::string text = _(key, fallBack);
    // Parameters are applied in their order: "{n}/{max}" with n = 3 and max = 5 becomes "3/{max}",
    // then "3/5".
    for (const auto& [name, value] : parameters) text = ReplaceAll(text, "{" + name + "}", value);
    return text;
}

std::optional<std::string> _NB(std::string_view key) {
    if (!IsLoaded()) return std::nullopt;
    const auto entry = state->CurrentLangs->find(key);
    return entry == state->CurrentLangs->end() ? std::nullopt : std::optional(entry->second);
}

ELanguage Language() {
    return state->_language;
}

void SetLanguage(ELanguage language) {
    // The exchange stores the new language and yields the old one, so setting the current language
    // again loads nothing.
    if (language == ELanguage::None || std::exchange(state->_language, language) == language) return;
    LoadTable(AnnounceLanguage);
}

bool IsLoaded() {
    return state->CurrentLangs.has_value();
}

void LoadContent() {
    LoadTable({});
}

void Reset() {
    state->_language = ELanguage::None;
    // The table is emptied but still counts as loaded, so lookups give their fallbacks without
    // starting a load.
    if (IsLoaded()) state->CurrentLangs->clear();
}

std::vector<std::string> AllLanguageNames() {
    return {NameOf(ELanguage::CN), NameOf(ELanguage::TW), NameOf(ELanguage::None)};
}

void UpdateText(Node& textObj, std::string_view key, std::string_view value) {
    Text& text = textObj.Get<Text>();
    text.SetText(ReplaceAll(_(key, text.GetText()), "{0}", value));
}

std::string RN2NewLine(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\\n", "\r\n"), "\\r", "\r\n");
}

std::string NewLine2RN(std::string_view text) {
    // The pair goes first; otherwise its line feed would be replaced alone and a bare carriage
    // return would stay behind.
    return ReplaceAll(ReplaceAll(text, "\r\n", "\\r"), "\n", "\\n");
}

}  // namespace Yoln::i18n
