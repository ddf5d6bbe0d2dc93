// Pictures of items that change while they are carried. Each stands on its item's frame of a slot's
// `itemBox`, named like the item's id, so that whatever changes the item can change the picture.
#include "flag_view.h"
#include "inventory.h"

namespace doors {
namespace {

using ItemPicture = FlagView;

constexpr ItemPicture::Row pictures[] = {
    {"i5_78", {"water", 1}},         // the mug of Vellmora and Wexhollow
    {"brisolk.i5_78", {"honey", 1}}, // the jar
    {"i10copy_171", {"torch", 1}},   // Brisolk's stick
    {"i6_287", {"fire", 1}},         // Cindleford's stick
    {"cindleford.handlePicture", {"axe", 1}},
};

const Needs::Names bugs{"bug1", "bug2", "bug3"};

struct BugJar : Widget {
  using Widget::Widget;

  void enterFrame(int frame) override {
    if (frame != 1) return;
    const auto caught = [this](const std::string& bug) { return s.holds({bug, 2}); };
    restore(std::ranges::all_of(bugs, caught), 2);
    for (const std::string& bug : bugs) clip[bug].visible = caught(bug);
  }
};

/// What the world looks like through Pellinor's 3D glasses. Their slot shows and hides it.
struct GlassesOverlay : Widget {
  explicit GlassesOverlay(Clip& owner) : Widget(owner) {
    clip.stop();
    clip.visible = root.d3glassesOpen = false;
  }
};

/// A second picture of Wexhollow's push pin, which is gone once the pin is taken.
struct PickupCompanion : Widget {
  using Widget::Widget;

  void enterFrame(int frame) override {
    if (frame == 1 && s.has("itm6")) clip["itm"].visible = false;
  }
};

} // namespace

void addItemPictures(Catalogue& catalogue) {
  catalogue.addRows<ItemPicture>(pictures);
  catalogue.add<BugJar>("itm_76", {.frames = 2, .clips = bugs});
  catalogue.add<GlassesOverlay>("pellinor.glassesOverlay", {});
  catalogue.add<PickupCompanion>("wexhollow.pinPicture", {.clips = {"itm"}});
}

} // namespace doors
