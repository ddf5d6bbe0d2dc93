/*
 * Shows spoken lines in a bubble with the speaker's portrait, and gives the buttons that set them
 * off. Text and face travel through the game's root: a button passes both to root.speak, the
 * bubble copies root.talkText when it enters frame 2, and the portrait reads root.face when it
 * enters frame 1. That is why the bubble sends its faces clip back to frame 1.
 */
#include "scene.h"

namespace doors {
namespace {

/// Closed on frame 1. Played from frame 2 it shows the line, until its timeline wraps.
struct SpeechBubble : Widget {
  explicit SpeechBubble(Clip& owner) : Widget(owner) {
    clip.onClick("xbtn", [this] { clip.gotoAndStop(1); });
  }

  void enterFrame(int frame) override {
    if (frame == 1) clip.stop();
    if (frame != 2) return;
    clip["txt"].text = root.talkText;
    clip["faces"].gotoAndStop(1); // A bubble that is still open changes speaker too.
  }
};

struct SpeakerPortrait : Widget {
  using Widget::Widget;

  void enterFrame(int frame) override {
    clip.stop();
    // The face doubles as a frame label, so a speaker needs a label of the same name.
    if (frame == 1) clip.gotoAndStop(root.face);
  }
};

struct SpeechButton : Widget {
  struct Row {
    std::string_view symbol, face, text;
    bool sound = false;
    Flag later; ///< Once this holds, the speaker says `laterText`.
    std::string_view laterText;
  };
  static Needs needs(const Row& row) {
    // For the face mj this asks for a label mj in the clip faces.
    return {.buttons = {"btn1"}, .labels = {"faces:" + std::string(row.face)}};
  }

  SpeechButton(Clip& owner, const Row& row) : Widget(owner) {
    clip.stop();
    clip.onClick("btn1", [this, &row] {
      if (row.sound) root.clickSound();
      // `later` is tested first, so a row that leaves it out keeps to `text`. speech.owner changes
      // its line once itm3 holds 2.
      root.speak(row.later && s.holds(row.later) ? row.laterText : row.text, row.face);
    });
  }
};

constexpr bool sound = true;

constexpr SpeechButton::Row speeches[] = {
    {"speech.atYourService", "tobbel", "Tobbel Fennick at your service!"},
    {"speech.clues", "tobbel", "We need to look for clues!"},
    {"speech.slime", "tobbel", "Pink slime leading out the back gate."},
    {"speech.moment", "tobbel", "I will only be a moment!"},
    {"speech.butcher", "meatman",
     "Yes we sold our last box of pig feet to Señor Squid. Betty knows where he lives."},
    {"speech.lateMovie", "tobbel", "I can't go inside until I return my late Blue-box movie!"},
    {"speech.thereHeGoes", "tobbel", "There goes Señor Squid!"},
    {"speech.owner", "mj", ownersPlea, sound, Flag{"itm3", 2},
     "Tobbel Fennick, you are the best! Thank you for returning my best friend!"},
    {"speech.pinkWater", "tobbel", "The water shouldn't be pink!", sound},
};

} // namespace

void addSpeech(Catalogue& catalogue) {
  catalogue.add<SpeechBubble>(
      "SpeechBubble", {.frames = 3, .buttons = {"xbtn"}, .clips = {"faces"}, .texts = {"txt"}});
  catalogue.add<SpeakerPortrait>("faceDisk_73", {.labels = {"tobbel", "boss"}});
  catalogue.addRows<SpeechButton>(speeches);
}

} // namespace doors
