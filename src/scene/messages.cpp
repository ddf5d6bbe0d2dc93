/*
 * Lets things in a room answer a tap with a line of text. A `MessageButton` only stores its text
 * in `root.info`, and `InfoLine` copies whatever is there onto the screen when it settles. The two
 * share nothing else, so other widgets can speak through the same string.
 */
#include "scene.h"

namespace doors {
namespace {

/// Shows the root's `info`, on a plate that is there only while there is something to read.
struct InfoLine : Widget {
  using Widget::Widget;

  void settle() override {
    clip["infoTxt"].text = root.info;
    // An empty text or one of spaces alone hides the plate; "The door is locked. " shows it
    // despite its trailing space.
    clip["plate"].visible = root.info.find_first_not_of(' ') != std::string::npos;
  }
};

struct MessageButton : Widget {
  struct Row {
    std::string_view symbol, text;
    bool sound = false;
    std::string_view button = "btn1";
  };
  static Needs needs(const Row& row) { return {.buttons = {std::string(row.button)}}; }

  MessageButton(Clip& owner, const Row& row) : Widget(owner) {
    clip.stop();
    clip.onClick(row.button, [this, &row] {
      if (row.sound) root.clickSound();
      // Replaces whatever message was there; nothing is queued.
      root.info = row.text;
    });
  }
};

// `silent` is for rows that must give the third value to reach the fourth, as the computer's does
// to name "hit".
constexpr bool sound = true, silent = false;

constexpr MessageButton::Row messages[] = {
    {"vellmora.message.music", "You played some classical music! Wow!", sound},
    {"quorrin.message.trash", "The trash can is full of trash."},
    {"quorrin.message.yuck", "Yuck!!!", sound},
    {"lunmarrow.message.candy", "We don't need any candy!!"},
    {"lunmarrow.message.box", "An empty box..."},
    {"lunmarrow.message.files", "Past case files, nothing of use.", sound},
    {"hathervane.message.noWayUp", "Can't up that way!", sound},
    {"brisolk.message.important", "This might be important."},
    {"brisolk.message.gum", "Some old gum."},
    {"yarrowin.message.gate", "The gate won't budge!"},
    {"yarrowin.message.stone", "The stone hasn't any writing."},
    {"pellinor.message.apartment", "You don't know which apartment belongs to Rovev."},
    {"pellinor.message.sleep", "Show me where I can sleep!"},
    {"wexhollow.message.computer", "A computer, it won't turn on. ", silent, "hit"},
    {"wexhollow.message.water", "The water isn't working, yuck!", sound},
    {"wexhollow.message.security", "This is so people won't steal."},
};

} // namespace

void addMessages(Catalogue& catalogue) {
  // `settle` looks up these same two names.
  catalogue.add<InfoLine>("InfoLine", {.clips = {"plate"}, .texts = {"infoTxt"}});
  catalogue.addRows<MessageButton>(messages);
}

} // namespace doors
