/*
 * Builds the advertisement panels out of ordinary interface objects and hands back the parts that
 * the caller drives. Each panel starts from a root canvas of its own, with boxes placed inside it
 * by anchor, size and offset. Nothing here reacts to a click or moves the bar; that is left to the
 * caller.
 */
#include "platform/kits/ads/ad_panels.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quorvath::AdPanels {
namespace {

constexpr int BannerSortOrder = 900;
// Higher than the banner's, so that a full-screen panel lies over a banner that is still up.
constexpr int FullScreenSortOrder = 1000;

Ref<Object> CreateRoot(std::string_view name, int sortOrder)
{
    const Ref<Object> root = Object::Create(name);
    root->KeepAcrossScenes();
    root->Add<Canvas>()->sortOrder = sortOrder;
    return root;
}

Ref<Object> CreateBox(std::string_view name, Ref<Object> parent, Anchor anchor, Vec2 size, Vec2 offset = {})
{
    const Ref<Object> box = Object::Create(name, parent);
    const Ref<RectTransform> transform = box->Add<RectTransform>();
    transform->anchor = anchor;
    transform->size = size;
    transform->offset = offset;
    return box;
}

Ref<Text> AddLine(Ref<Object> card, std::string_view words, float size, Color color, float height)
{
    // The box is twice as high as the letters: 36 for size 18, 120 for size 60.
    const Ref<Text> text = CreateBox("Line", card, Anchor::Center, {0, 2 * size}, {0, height})->Add<Text>();
    text->text = words;
    text->size = size;
    text->color = color;
    text->align = Anchor::Center;
    return text;
}

}  // namespace

Ref<Button> CreateBanner(BannerPosition position, BannerSize size)
{
    const Anchor anchor = position == BannerPosition::Bottom ? Anchor::Bottom : Anchor::Top;
    // A width of 0 stands for the adaptive banner, 720 for the standard one; both are 56 high.
    const Vec2 extent{size == BannerSize::Adaptive ? 0 : 720, 56};
    const Ref<Button> button =
        CreateBox("Banner", CreateRoot("Banner Ad", BannerSortOrder), anchor, extent)->Add<Button>();
    button->label = "Advertisement  \u00b7  Harbour Noodles: open all night";
    return button;
}

FullScreen CreateFullScreen(const Wording& wording)
{
    const Ref<Object> root = CreateRoot(wording.name, FullScreenSortOrder);
    root->Add<Image>()->color = Theme::Backdrop;

    // Lifted by 40, the card reaches from -130 to 210 around the middle. The button below it
    // covers -210 to -158, which leaves a gap of 28 and centres the pair.
    const Ref<Object> card = CreateBox("Card", root, Anchor::Center, {760, 340}, {0, 40});
    const Ref<Image> panel = card->Add<Image>();
    panel->color = Theme::Panel;
    panel->cornerRadius = 2 * Theme::Radius;
    AddLine(card, "Advertisement", 18, Theme::FaintInk, 130);
    AddLine(card, wording.title, 60, Theme::Accent, 30)->bold = true;
    AddLine(card, wording.slogan, 26, Theme::Ink, -44);

    const Ref<Slider> progress = CreateBox("Progress", card, Anchor::Bottom, {680, 14}, {0, 36})->Add<Slider>();
    progress->isBar = true;
    // A child of the root rather than of the card, so its offset counts from the middle of the
    // screen.
    const Ref<Button> close = CreateBox(wording.close, root, Anchor::Center, {220, 52}, {0, -184})->Add<Button>();
    close->label = wording.close;
    return {root, progress, close};
}

}  // namespace Quorvath::AdPanels
