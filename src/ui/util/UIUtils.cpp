/*
 * Puts sprites, fonts, colours and texts on the widgets of the screens. The sprite setters all end
 * in `ShowSprite`, which numbers the requests and drops an arrival that is no longer its image's
 * latest; they differ in the loader they pass and in whether a failure counts as finished. The
 * flag, genre, card and tier helpers choose a sprite name and go through `SetUISprite`. Fonts and
 * the grey material are kept after their first load, and the time of the last click is shared by
 * every caller.
 */
#include "ui/util/UIUtils.h"

#include <algorithm>

#include "battle/BattleSimulator.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/DuanWei.h"
#include "core/config/records/Genre.h"
#include "core/config/records/Hero.h"
#include "core/media/SpriteLoader.h"
#include "core/resources/ResourceMgr.h"
#include "core/util/Strings.h"
#include "engine/TextBreaks.h"
#include "engine/Utf8.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "ui/widgets/DuanweiAnim.h"
#include "ui/widgets/UVImage.h"

namespace Yoln {

namespace {

using UIUtils::Done;

constexpr double kClickInterval = 0.35;

RunLocal<MaterialPtr> _grayMaterial;
RunLocal<FontPtr> font;
RunLocal<FontPtr> font_c;
RunLocal<double> lastClickTime;
/// The number of the latest request of each image that is waiting for a sprite.
RunLocal<std::map<std::uint64_t, std::uint64_t>> latestRequests;
// Counts over all images together, so a request whose entry was erased cannot match the number of
// a later one.
RunLocal<std::uint64_t> requestCount;

using Arrived = std::function<void(const SpritePtr&)>;

// Decides whether the `finished` callback runs when no sprite came. The image is left as it was in
// either case.
enum class OnFailure { Nothing, Finish };

// An image that asks for A as request 7 and then for B as request 8 has 8 in its entry. When A
// arrives late, 7 does not match, so it neither changes the image nor calls its `finished`.
// `arrived` captures by value because it may run long after this call has returned.
void ShowSprite(Ref<Image> image, const std::string& name, Ref<Node> parentToActive, Done finished, OnFailure onFailure,
                const std::function<void(Arrived)>& load) {
    if (!image) return;
    const std::uint64_t imageId = image->InstanceId();
    const std::uint64_t request = (*latestRequests)[imageId] = ++*requestCount;
    const Arrived arrived = [=](const SpritePtr& sprite) {
        // A recycled row may have asked for another picture since.
        const auto latest = latestRequests->find(imageId);
        if (latest == latestRequests->end() || latest->second != request) return;
        // Erased before `finished` runs, since that callback may ask for another sprite for the
        // same image, and the new entry must survive.
        latestRequests->erase(latest);
        if (!image) return;
        if (sprite) {
            image->SetSprite(sprite);
            if (parentToActive) parentToActive->SetActive(true);
            image->Owner().SetActive(true);
        }
        if (finished && (sprite || onFailure == OnFailure::Finish)) finished();
    };
    // The request has its number by now, so an older one that is still loading cannot replace the
    // sprite kept here.
    const SpritePtr shown = image->GetSprite();
    if (shown && (shown->name == name || shown->name == name + "(Clone)")) return arrived(shown);
    load(arrived);
}

/// Hands over the asset at once when `cache` holds it, and otherwise when it has been loaded into it.
template <class T>
void WithCached(RunLocal<std::shared_ptr<T>>& cache, const std::string& archive, const std::string& name,
                std::function<void(const std::shared_ptr<T>&)> use) {
    if (*cache) return use(*cache);
    // `cache` is captured by reference and must outlive the load; the callers pass variables of
    // this file.
    ResourceMgr::Instance().Load<T>(archive, name, [&cache, use](const std::shared_ptr<T>& asset) {
        // A failed load leaves the cache empty and `use` uncalled, so the next call tries again.
        if (asset) use(*cache = asset);
    });
}

// Hides the icon when the id is empty or has no record. The record is returned so that
// `SetUIGenre` can show its name as well.
const Genre* ShowGenreIcon(Ref<Image> icon, const std::string& id) {
    const Genre* genre = id.empty() ? nullptr : ConfigMgr::Instance().Get<Genre>(id);
    if (icon) icon->Owner().SetActive(genre != nullptr);
    if (genre) UIUtils::SetUISprite(icon, genre->Icon);
    return genre;
}

bool HasPunctuation(std::u32string_view text) {
    constexpr std::u32string_view kPunctuation = U"`~!@#$^&amp;*()=|{}':,[].lt g《》/?！￥…（）—【】‘；：”“。，、？";
    return text.find_first_of(kPunctuation) != text.npos;
}

}  // namespace

// The loader may capture by reference, here and in the setters below, because `ShowSprite` runs it
// before returning or not at all.
void UIUtils::SetUISprite(Ref<Image> image, const std::string& spriteName, Ref<Node> parentToActive, Done onFinish) {
    ShowSprite(image, spriteName, parentToActive, std::move(onFinish), OnFailure::Nothing,
               [&](Arrived arrived) { SpriteLoader::Instance().Load("UI", spriteName, std::move(arrived)); });
}

void UIUtils::SetSpriteFromAtlas(Ref<Image> image, const std::string& atlas, const std::string& spriteName,
                                 Ref<Node> parentToActive, Done onFinished) {
    ShowSprite(image, spriteName, parentToActive, std::move(onFinished), OnFailure::Finish,
               [&](Arrived arrived) { SpriteLoader::Instance().Load(atlas, spriteName, std::move(arrived)); });
}

void UIUtils::SetSprite(Ref<Image> image, const std::string& bundleName, const std::string& spriteName,
                        Ref<Node> parentToActive, Done onFinished) {
    ShowSprite(image, spriteName, parentToActive, std::move(onFinished), OnFailure::Finish, [&](Arrived arrived) {
        SpriteLoader::Instance().LoadSprite(bundleName, spriteName, std::move(arrived));
    });
}

// The address also serves as the sprite name that is compared with the one on show.
void UIUtils::SetSpriteByUrl(Ref<Image> image, const std::string& spriteurl, Ref<Node> parentToActive) {
    ShowSprite(image, spriteurl, parentToActive, {}, OnFailure::Nothing, [&](Arrived arrived) {
        SpriteLoader::Instance().LoadByRequest(
            spriteurl, [arrived](const std::string&, const SpritePtr& sprite) { arrived(sprite); });
    });
}

// The load itself goes on, but its arrival finds no entry and returns, so its callback does not
// run either.
void UIUtils::CancelSprite(const Image& image) {
    latestRequests->erase(image.InstanceId());
}

void UIUtils::SetAvatar(Ref<Image> image, const std::string& avatar, Ref<Node> parentToActive) {
    // A player chooses their own avatar text: only a web address is fetched, anything else names a portrait.
    if (avatar.starts_with("http://") || avatar.starts_with("https://")) {
        return SetSpriteByUrl(image, avatar, parentToActive);
    }
    SetSpriteFromAtlas(image, "HeroIcon", avatar, parentToActive);
}

// `ViewPos` is read as "x,y:scale". With "12,-30:0.8" and an `appllyScale` of 2, the offset is
// (12, -30) and the scale 0.8 * 2 = 1.6. If either coordinate is unreadable the offset is zero,
// and an unreadable scale counts as 1. An `appllyScale` of 0 or less sets the scale to 1, whatever
// the record says.
void UIUtils::SetSpriteHeroPreview(Ref<Image> image, const Hero& conf, Ref<Node> parentToActive, bool applyOffset,
                                   float appllyScale) {
    if (!image) return;
    const auto number = [](const std::optional<std::string>& text) { return ParseFloat(text.value_or("")); };
    const std::string place = Piece(conf.ViewPos, ':', 0).value_or("");
    const auto x = number(Piece(place, ',', 0));
    const auto y = number(Piece(place, ',', 1));
    const Vec2 offset = applyOffset && x && y ? Vec2(*x, *y) : Vec2(0);
    image->Owner().SetLocalScale(appllyScale > 0 ? number(Piece(conf.ViewPos, ':', 1)).value_or(1) * appllyScale : 1);

    SetSprite(image, "Textures/Hero/" + conf.Icon, conf.Icon, parentToActive, [image, applyOffset, offset] {
        // `SetSprite` calls back after a failure too, when the image may have no sprite to take a
        // pivot from.
        if (!image->GetSprite()) return;
        Node& node = image->Owner();
        // The size is read before the pivot and anchor change and written back after them, so that
        // the node keeps its size. The position comes last because it is relative to both.
        const Vec2 size = node.Size();
        node.SetPivot(image->GetSprite()->pivot);
        node.SetAnchor(applyOffset ? node.Pivot() : Vec2(0.5f));
        node.SetSizeDelta(size);
        node.SetAnchoredPosition(offset);
    });
}

void UIUtils::SetSpriteHeroPreview(UVImage& uvImage, const Hero& heroConf) {
    uvImage.SetPaddingTopLeft({heroConf.PaddingLeft(), 0});
    uvImage.SetScale(heroConf.FaceScale());
    SetSpriteFromAtlas(uvImage, "HeroIcon", heroConf.Icon);
}

void UIUtils::SetUIGray(Ref<Image> image) {
    // Read at once: arriving later, it would undo a `SetMaterial(nullptr)` made in between.
    if (!*_grayMaterial) *_grayMaterial = Assets::Load<Material>("Material/UIGray:UIGray");
    if (image) image->SetMaterial(*_grayMaterial);
}

// A type other than 1 or 2 leaves the font as it is. The text is checked again in `apply`, since
// it may be destroyed while the font loads.
void UIUtils::SetTextFont(Ref<Text> txt, int fontType) {
    const auto apply = [txt](const FontPtr& loaded) {
        if (txt) txt->SetFont(loaded);
    };
    if (fontType == 1) WithCached<Font>(font, "fonts/font", "font", apply);
    if (fontType == 2) WithCached<Font>(font_c, "fonts/font_c", "font_c", apply);
}

// Order 2 gives "flag_2"; 0 and 4 both give "flag_o".
void UIUtils::SetOderFlag(Ref<Image> flag, int order) {
    SetUISprite(flag, order >= 1 && order <= 3 ? fmt::format("flag_{0}", order) : "flag_o");
}

// With the text "12" and the format "<b>{0}</b>", this node shows "12" and its first child
// "<b>12</b>". The format is filled by plain replacement, so other braces in it are harmless.
void UIUtils::SetShadowText(Text& textShadow, const std::string& text, std::string_view format) {
    textShadow.SetText(text);
    Text* front = textShadow.Owner().ChildCount() > 0 ? textShadow.Owner().Child(0).TryGet<Text>() : nullptr;
    if (front) front->SetText(format.empty() ? text : ReplaceAll(format, "{0}", text));
}

// An empty first entry means no genres, even when others follow it: {"", "a"} hides both icons,
// while {"a"} shows the first and hides the second. Entries after the second are ignored.
void UIUtils::SetUIGenres(Ref<Image> gen1, Ref<Image> gen2, const std::vector<std::string>& genres) {
    const std::size_t count = !genres.empty() && !genres.front().empty() ? genres.size() : 0;
    ShowGenreIcon(gen1, count > 0 ? genres[0] : "");
    ShowGenreIcon(gen2, count > 1 ? genres[1] : "");
}

void UIUtils::SetUIGenre(Ref<Image> icon, Ref<Text> genName, const std::string& gen) {
    const Genre* genre = ShowGenreIcon(icon, gen);
    if (!genName) return;
    genName->Owner().SetActive(genre != nullptr);
    if (genre) genName->SetText(genre->Name());
}

// Any quality other than 2 and 3 falls back to blue. `GetCardQualityBGColor` divides the qualities
// in the same way, so change the two together.
void UIUtils::SetCardQualityBG(Ref<Image> bgImage, int cardQuality) {
    SetUISprite(bgImage, cardQuality == 3 ? "card_gold" : cardQuality == 2 ? "card_purple" : "card_blue");
}

Color UIUtils::GetCardQualityBGColor(int cardQuality) {
    return Color::FromRgba(cardQuality == 3 ? 0x997C3EFF : cardQuality == 2 ? 0x614CAAFF : 0x344994FF);
}

void UIUtils::SetDuanweiIcon(Ref<Image> duanweiImage, const DuanWei* dw, Done OnImageLoad) {
    if (!duanweiImage) return;
    // White undoes the tint that an earlier call without a tier may have left. The placeholder is
    // black with an alpha of 0x78, which is 120 of 255 or about 47%.
    duanweiImage->SetColor(dw ? Color::White() : Color::FromRgba(0x00000078));
    SetUISprite(duanweiImage, dw ? dw->icon : "bojin", {}, std::move(OnImageLoad));
}

void UIUtils::CreateDwuanAnim(const DuanWei& dw, Ref<Node> root, std::function<void(DuanweiAnim*)> onfinish) {
    // The icon and level are copied, as `dw` may be gone by the time the template arrives. If
    // `root` has been destroyed by then, nothing is made and the callback gets null.
    const auto arrived = [icon = dw.icon, level = dw.level, root, onfinish](const TemplatePtr& source) {
        DuanweiAnim* animation = nullptr;
        if (!source) {
            Log::Warning("The rank tier {} has no badge", icon);
        } else if (root) {
            Node& badge = Instantiate(*source, root);
            if (const auto label = badge.Find<Text>("L3/Level")) label->SetText(level);
            animation = badge.TryGet<DuanweiAnim>();
            if (!animation) {
                Log::Warning("The badge of the rank tier {} has no animation", icon);
                // A badge without its animation is removed again, so a null in the callback means
                // that nothing was left under `root`.
                Destroy(badge);
            }
        }
        if (onfinish) onfinish(animation);
    };
    ResourceMgr::Instance().Load<Template>("Prefabs/UI/Effects/dw_" + dw.icon, "dw_" + dw.icon, arrived);
}

// Asking also records the time, so ask once for each click. After a click at 10.0, one at 10.2 is
// refused, and so is one at 10.5, because its gap is counted from 10.2 and is only 0.3.
bool UIUtils::IsOverClickInterval() {
    return Time::Now() - std::exchange(*lastClickTime, Time::Now()) > kClickInterval;
}

void UIUtils::Fmt_RMB_Number(Text& txt, std::int64_t num) {
    txt.SetText(std::to_string(num));
}

void UIUtils::Fmt_RMB_Number(Text& txt, const std::string& num) {
    txt.SetText(num);
}

void UIUtils::SetLayerOfObjectAndChildren(Node& obj, Layer layerIndex) {
    obj.SetLayerRecursively(layerIndex);
}

// Without a simulator there is no battle to wait for, which counts as finished.
bool UIUtils::IsBattleFinished() {
    return !BattleSimulator::HaveInstance() || BattleSimulator::Instance().IsBattleFinished();
}

// With a `lineCount` of 4, "ab,cdef" becomes "ab,c", a line break, "def" and a closing line break.
// Text without punctuation comes back unchanged, as does any text when `lineCount` is 0 or less.
// The work is done on decoded characters, so that no UTF-8 sequence is split.
std::string UIUtils::NewlineFake(const std::string& content, int lineCount) {
    if (lineCount <= 0 || !HasPunctuation(Utf8::Decode(content))) return content;
    const auto width = static_cast<std::size_t>(lineCount);
    std::u32string wrapped;
    for (const std::string& line : Split(ReplaceAll(content, "\r", "\n"), '\n')) {
        std::u32string rest = Utf8::Decode(line) + U'\n';
        // `cut` is settled once for the whole line, because what remains after a cut may hold no
        // punctuation and must still be cut.
        for (const bool cut = HasPunctuation(rest); cut && rest.size() > width;) {
            // A character that a reader sees as one stays whole, even when it alone is longer than a line.
            const std::size_t end =
                std::max(TextBreaks::FitCharacters(rest, width), TextBreaks::CharacterAfter(rest, 0));
            // The piece holds at least one whole character, so `rest` shrinks in each round and
            // the loop ends.
            wrapped += rest.substr(0, end) + U'\n';
            rest.erase(0, end);
        }
        wrapped += rest;
    }
    return Utf8::Encode(wrapped);
}

// The text is set without waiting for the font, which follows later if it is not loaded yet. A
// `fontSize` of 0 or less keeps the present size.
void UIExtensions::SetNumber(Text& text, std::string number, int fontSize) {
    UIUtils::SetTextFont(text, 2);
    text.SetText(std::move(number));
    if (fontSize > 0) text.SetFontSize(fontSize);
}

void UIExtensions::SetText(Text& text, std::string txt, int fontSize) {
    UIUtils::SetTextFont(text, 1);
    text.SetText(std::move(txt));
    if (fontSize > 0) text.SetFontSize(fontSize);
}

}  // namespace Yoln
