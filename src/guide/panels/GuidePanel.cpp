/*
 * Narrows a tutorial panel's content on wide screens and loads its decorative pictures by name.
 */
#include "guide/panels/GuidePanel.h"

#include "core/R.h"
#include "core/media/SpriteLoader.h"
#include "engine/ui/Image.h"

namespace Yoln {

void GuidePanel::Describe(Fields<GuidePanel>& fields) {
    fields.Inherit<BaseView>().Add("m_baseContent", &GuidePanel::m_baseContent);
}

void GuidePanel::LimitWidth(Vec2 anchor) {
    if (Owner().Size().x <= R::Resolution.x) return;
    // Read before the anchor changes, so that the resize puts back the same height and alters only
    // the width.
    const float height = m_baseContent->Size().y;
    m_baseContent->SetAnchor(anchor);
    m_baseContent->SetSize({R::Resolution.x, height});
}

void GuidePanel::LoadDecoration(Image& image, const std::string& name) {
    image.Owner().SetActive(false);
    SpriteLoader::Instance().LoadSprite(kPictures + name, name, image.Bind([&image](SpritePtr sprite) {
        // Without a sprite the image stays inactive, so no blank picture shows.
        if (!sprite) return;
        image.SetSprite(std::move(sprite));
        image.Owner().SetActive(true);
    }));
}

}  // namespace Yoln
