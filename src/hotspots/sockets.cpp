// Places for any one item of a set, and what opens once they are filled. An item put into one
// leaves the backpack, but its key stays at "taken".
#include "flag_view.h"
#include "hotspots.h"

#include <span>

namespace doors {
namespace {

using Names = std::span<const std::string_view>;

/// Its key holds the frame that it shows: 1 while empty, and from 2 on the items in their order.
struct ItemSocket : Widget {
  static constexpr int vacant = 1;
  struct Kind {
    Names items;
    std::string_view success, refusal;
  };
  struct Row {
    std::string_view symbol, itemUse;
    const Kind& kind;
  };
  static Needs needs(const Row& row) {
    return {.frames = vacant + int(row.kind.items.size()), .buttons = {"hit"}};
  }

  ItemSocket(Clip& owner, const Row& row) : Widget(owner), row(row) {
    clip.onClick("hit", [this] { tap(); });
  }

  void enterFrame(int frame) override {
    if (frame != 1) return;
    s.setIfUnset(row.itemUse, vacant);
    clip.gotoAndStop(s.number(row.itemUse));
  }

  void tap() {
    root.clickSound();
    const auto held = std::ranges::find(row.kind.items, s.text(keys::handy));
    if (held == row.kind.items.end()) {
      root.info = row.kind.refusal;
      return;
    }
    const int frame = vacant + 1 + int(held - row.kind.items.begin());
    s.set(row.itemUse, frame);
    root.clearhand();
    root.info = row.kind.success;
    clip.gotoAndStop(frame);
  }

  const Row& row;
};

// Quorrin's sockets take the canoe and the oars as they take its three marbles.
constexpr std::string_view marbles[] = {"itm9", "itm10", "itm11", "itm12", "itm13"};
constexpr std::string_view gems[] = {"itm8", "itm9", "itm10"};
constexpr ItemSocket::Kind forMarble{marbles, "You placed the marble.", "A slot for something. "};
constexpr ItemSocket::Kind forGem{gems, "You placed the gem.", "There's a slot for something. "};

constexpr ItemSocket::Row marbleSockets[] = {
    {"ballSet_163", "marb1", forMarble},      {"ballSetcopy_170", "marb2", forMarble},
    {"ballSetcopy2_171", "marb3", forMarble}, {"ballSetcopy3_172", "marb4", forMarble},
    {"ballSetcopy4_173", "marb5", forMarble},
};
constexpr ItemSocket::Row gemSockets[] = {
    {"gemSet1_310", "gem1", forGem},
    {"gemSet1copy_311", "gem2", forGem},
    {"gemSet1copy2_312", "gem3", forGem},
};

/// Opens something once all sockets of a group are filled, with whichever items.
struct SocketGate : Widget {
  using Widget::Widget;

  bool allFilled(std::span<const ItemSocket::Row> sockets) const {
    return std::ranges::all_of(
        sockets, [this](auto& socket) { return s.number(socket.itemUse) > ItemSocket::vacant; });
  }
};

struct MarbleSafe : SocketGate {
  static constexpr Flag opened{"marbs", 2};

  explicit MarbleSafe(Clip& owner) : SocketGate(owner) {
    clip.onClick("hit", [this] {
      root.clickSound();
      if (!allFilled(marbleSockets)) {
        root.info = "Nothing happened. ";
        return;
      }
      s.set(opened);
      root.info = "You opened the safe.";
      clip.nextFrame();
    });
  }

  void enterFrame(int frame) override {
    if (frame == 1) restore(s.holds(opened), 2);
  }
};

constexpr Flag coffinOpen{"coffinOpen", 1};

/// Loops inside the stone coffin, and plays it when it finds the gems in place.
struct CoffinWatcher : SocketGate {
  using SocketGate::SocketGate;

  void enterFrame(int frame) override {
    if (frame != 2 || s.holds(coffinOpen) || !allFilled(gemSockets)) return;
    s.set(coffinOpen);
    clip.holder().play();
  }
};

constexpr FlagView::Row stoneCoffin[] = {
    {.symbol = "stoneCoffincopy_308", .flag = coffinOpen, .stopFrame = 10}};

} // namespace

void addSockets(Catalogue& catalogue) {
  catalogue.addRows<ItemSocket>(marbleSockets);
  catalogue.addRows<ItemSocket>(gemSockets);
  catalogue.add<MarbleSafe>("safe1mC_162", {.frames = 2, .buttons = {"hit"}});
  catalogue.add<CoffinWatcher>("Symbol162_309", {.frames = 2});
  catalogue.addRows<FlagView>(stoneCoffin);
}

} // namespace doors
