/*
 * Turns pages and frames by button, and records that the mission has been read. A row pairs a
 * button with a small step function, which the widget calls with its own clip; most of these
 * functions act on the holder, the clip around the button, so one widget serves keys, page turners
 * and close buttons. The mission computer has its own widget, because there reaching a frame sets
 * a flag.
 */
#include "scene.h"

namespace doors {
namespace {

/// Moves the clip that it stands in by one step, or itself.
struct StepButton : Widget {
  using Step = void (*)(Clip& button);
  struct Row {
    std::string_view symbol, button;
    Step step;
    bool sound = false;
    std::string_view text;
    // Leaves the button's own timeline running; otherwise the constructor stops it.
    bool keepsPlaying = false;
  };
  static Needs needs(const Row& row) { return {.buttons = {std::string(row.button)}}; }

  StepButton(Clip& owner, const Row& row) : Widget(owner) {
    if (!row.keepsPlaying) clip.stop();
    clip.onClick(row.button, [this, &row] {
      if (row.sound) root.clickSound();
      // A row without a text leaves the former message standing.
      if (!row.text.empty()) root.info = row.text;
      row.step(clip);
    });
  }
};

void forward(Clip& button) { button.holder().nextFrame(); }
void backward(Clip& button) { button.holder().prevFrame(); }
void toFrame1(Clip& button) { button.holder().gotoAndStop(1); }
void toFrame2(Clip& button) { button.holder().gotoAndStop(2); }
void hide(Clip& button) { button.holder().visible = false; }
void itselfForward(Clip& button) { button.nextFrame(); }

// `silent` is for a row that has a text but no sound, since the sound comes before the text in
// `Row`.
constexpr bool sound = true, silent = false;

constexpr StepButton::Row steps[] = {
    {"ArBtn_NextFrame_165", "btn", forward},     // sequence key, right
    {"ArBtn2_goto1_167", "btn", toFrame1},       // sequence key, wrong
    {"arrowNextFramecopy_179", "btn1", forward}, // arrow key, right
    {"arrowGOTO1_177", "btn1", toFrame1},        // arrow key, wrong
    {"_NextFrame_283", "btn1", forward, sound},  // page forward
    {"_prevframe_65", "btn1", backward},         // page back
    {.symbol = "backButton", .button = "backBtn", .step = toFrame1, .keepsPlaying = true},
    {"creditsButton", "creds", itselfForward},
    {"creditsPageTurner", "creds", forward},
    {"cindleford.toFrame2", "btn1", toFrame2},
    {"lunmarrow.closeButton", "btn1", hide},
    {"lunmarrow.bush", "btn1", forward, sound, "What is this hiding behind the bush?"},
    {"lunmarrow.coinReturn", "btn1", itselfForward, silent, "You pushed the coin return."},
    {"pellinor.coinReturn", "btn1", forward, sound, "You checked the coin return."},
};

/// The mission computer: whoever turns to its third page has read the mission.
struct PagedClip : Widget {
  explicit PagedClip(Clip& owner) : Widget(owner) {
    clip.stop();
    for (const char* back : {"bac", "back"})
      clip.onClick(back, [this] {
        root.clickSound();
        clip.gotoAndStop(1);
      });
  }

  void enterFrame(int frame) override {
    // Stored on entering the frame, by whatever way it was reached; going back to frame 1 doesn't
    // take it away.
    if (frame == 3) s.set(missionRead);
  }
};

} // namespace

void addStepButtons(Catalogue& catalogue) {
  catalogue.addRows<StepButton>(steps);
  catalogue.add<PagedClip>("missionComputer", {.frames = 3, .buttons = {"bac", "back"}});
}

} // namespace doors
