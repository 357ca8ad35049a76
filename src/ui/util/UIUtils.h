#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Yoln {

class DuanweiAnim;
struct DuanWei;
struct Hero;
class UVImage;

/// Sprites, fonts and other small services for the screens.
namespace UIUtils {

using Done = std::function<void()>;

// Each of these loads a sprite, unless the image shows it already, and then activates the image and `parentToActive`.
// A cached sprite is set inside the call. Only the latest request for an image counts, and none once it is destroyed.

/// From the atlas "UI". `onFinish` runs only on success.
void SetUISprite(Ref<Image> image, const std::string& spriteName, Ref<Node> parentToActive = {}, Done onFinish = {});
/// `onFinished` runs after a failure too, here and in `SetSprite`.
void SetSpriteFromAtlas(Ref<Image> image, const std::string& atlas, const std::string& spriteName,
                        Ref<Node> parentToActive = {}, Done onFinished = {});
/// A sprite stored singly in an archive.
void SetSprite(Ref<Image> image, const std::string& bundleName, const std::string& spriteName,
               Ref<Node> parentToActive = {}, Done onFinished = {});
void SetSpriteByUrl(Ref<Image> image, const std::string& spriteurl, Ref<Node> parentToActive = {});
/// Drops the image's pending request, so that a sprite asked for earlier neither shows nor activates anything.
void CancelSprite(const Image& image);
/// A player's avatar: a web address, or else a sprite of the atlas "HeroIcon".
void SetAvatar(Ref<Image> image, const std::string& avatar, Ref<Node> parentToActive = {});

/// The hero's picture, placed by the record's `ViewPos`; scaled by it too when `appllyScale` is above 0.
void SetSpriteHeroPreview(Ref<Image> image, const Hero& conf, Ref<Node> parentToActive, bool applyOffset,
                          float appllyScale);
void SetSpriteHeroPreview(UVImage& uvImage, const Hero& heroConf);

/// `SetMaterial(nullptr)` on the image undoes it.
void SetUIGray(Ref<Image> image);
/// 1 is the text font and 2 the number font.
void SetTextFont(Ref<Text> txt, int fontType);
void SetOderFlag(Ref<Image> flag, int order);
/// Writes into the text and into that of its first child, there through `format` ("{0}") when one is given.
void SetShadowText(Text& textShadow, const std::string& text, std::string_view format = {});
void SetUIGenres(Ref<Image> gen1, Ref<Image> gen2, const std::vector<std::string>& genres);
void SetUIGenre(Ref<Image> icon, Ref<Text> genName, const std::string& gen);
void SetCardQualityBG(Ref<Image> bgImage, int cardQuality);
Color GetCardQualityBGColor(int cardQuality);
/// Without a tier, a dark placeholder.
void SetDuanweiIcon(Ref<Image> duanweiImage, const DuanWei* dw, Done OnImageLoad = {});
/// Makes the tier's animated badge under `root`. The callback always comes, with null when there is no badge to show.
void CreateDwuanAnim(const DuanWei& dw, Ref<Node> root, std::function<void(DuanweiAnim*)> onfinish = {});

/// The click debounce that all screens share. A refused click restarts it too.
bool IsOverClickInterval();
void Fmt_RMB_Number(Text& txt, std::int64_t num);
void Fmt_RMB_Number(Text& txt, const std::string& num);
void SetLayerOfObjectAndChildren(Node& obj, Layer layerIndex);
bool IsBattleFinished();
/// Cuts the lines that hold punctuation into pieces of `lineCount` characters.
std::string NewlineFake(const std::string& content, int lineCount);

}  // namespace UIUtils

/// Set a text together with its font, and its size when one is given.
namespace UIExtensions {

void SetNumber(Text& text, std::string number, int fontSize = 0);
void SetText(Text& text, std::string txt, int fontSize = 0);

}  // namespace UIExtensions

}  // namespace Yoln
