// Things that answer a tap alone, whatever is in hand.
#include "flag_view.h"
#include "hotspots.h"

namespace doors {
namespace {

/// Stores its flag and steps to frame 2, or plays on to its stop frame and is later shown on "end".
struct ClickProp : Widget {
  // Some rows below are written by position, so symbol, done, sound, text and stopFrame have to
  // keep this order.
  struct Row {
    std::string_view symbol;
    Flag done;
    bool sound;
    std::string_view text;
    int stopFrame = 0;
    bool countsSecret = false;
    bool isClue = false;        ///< Has one look only.
    bool playsOnFrame2 = false; ///< However it got there.
    /// A clip of the game. The stop frame plays it, and ends the close-up.
    std::string_view setsOff;
  };
  static Needs needs(const Row& row) {
    // A clue needs one frame because a click does not move it, and a stepping prop needs two. A
    // prop with a stop frame needs that many, plus the label "end" for later visits.
    if (row.stopFrame == 0) return {.frames = row.isClue ? 1 : 2, .buttons = {"hit"}};
    return {.frames = row.stopFrame, .buttons = {"hit"}, .labels = {"end"}};
  }

  ClickProp(Clip& owner, const Row& row) : Widget(owner), row(row) {
    // Capturing the reference makes the handler read the table entry itself, which therefore has
    // to outlive the widget.
    clip.onClick("hit", [this, &row] {
      if (row.sound) root.clickSound();
      s.set(row.done);
      if (row.countsSecret) s.increment(keys::secrets);
      // An empty text leaves the current message standing, as for the turnSwitch rows.
      if (!row.text.empty()) root.info = row.text;
      if (!row.isClue) row.stopFrame > 0 ? clip.gotoAndPlay(2) : clip.gotoAndStop(2);
    });
  }

  void enterFrame(int frame) override {
    // A clue is left out, since it asks for neither a second frame nor the label "end".
    if (frame == 1 && !row.isClue)
      row.stopFrame > 0 ? restore(s.holds(row.done), "end") : restore(s.holds(row.done), 2);
    if (frame == 2 && row.playsOnFrame2) clip.play();
    // The playing test keeps a prop that merely stands on its stop frame from setting off its clip
    // again. Rows without a stop frame hold 0 and leave here too, as frames count from 1.
    if (frame != row.stopFrame || !clip.playing()) return;
    clip.stop();
    if (row.setsOff.empty()) return;
    // For the fountain, the click stores secret1 as 2 and plays from frame 2; at frame 25 the
    // game's clip secret1 is played and the close-up ends.
    root.named(row.setsOff).play();
    root.leaveCloseUp(clip);
  }

  const Row& row;
};

// Names for the third value of the rows written by position, where a bare true or false would be
// hard to read.
constexpr bool sound = true, silent = false;

constexpr ClickProp::Row props[] = {
    // Vellmora
    {.symbol = "Symbol26_141",
     .done = {"secret1", 2},
     .sound = false,
     .text = "You turned the fountain off.",
     .stopFrame = 25,
     .countsSecret = true,
     .setsOff = "secret1"},
    {"turnSwitch_254", {"switch1", 2}, silent, "", 30},
    {"turnSwitchcopy_250", {"switch2", 2}, silent, "", 30},
    {"turnSwitchcopy3_253", {"switch3", 2}, silent, "", 30},
    {.symbol = "windowFinal_323",
     .done = {"winfall", 2},
     .sound = true,
     .text = "You touched the window and it fell... It wasn't a real window!",
     .stopFrame = 12,
     .countsSecret = true},
    // Quorrin
    {"skull2copy_218", {"eye44", 2}, sound, "You looked inside!"},
    {.symbol = "tpLift_119",
     .done = {"tp", 2},
     .sound = true,
     .text = "Oops!",
     .stopFrame = 21,
     .playsOnFrame2 = true},
    // Lunmarrow
    {.symbol = "clue1_158",
     .done = {"grocery", 1},
     .sound = true,
     .text = "This box is from $ave $mart, you should go there and investigate! ",
     .isClue = true},
    {.symbol = "findSticker_195",
     .done = {"knowBandName", 1},
     .sound = true,
     .text = "You need to find out where this band hangs out. ",
     .isClue = true},
    {"tireMove_236", {"tired", 2}, sound, "You moved the tire. "},
    // Ossilby
    {"shedDoorcopy4_236", {"sheds1", 2}, silent, "You opened the door. "},
    // Hathervane
    {"benchMove_260", {"benched", 2}, sound, "You moved the bench.", 15},
    // Brisolk
    {"rockRemove_418", {"rock9", 2}, sound, "You moved the rock."},
    // Cindleford
    {"rockMove_447", {"rockmove2", 2}, silent, "You moved the rock."},
    {"vinePull_405", {"vinepull", 2}, sound, "You pulled down the vine."},
    // Wexhollow
    {.symbol = "clueFine_276",
     .done = {"bclue", 2},
     .sound = true,
     .text = "It says to open the big B. ",
     .isClue = true},
};

/// Opened by the fountain.
constexpr FlagView::Row hiddenWall[] = {
    {.symbol = "secretWall_319", .flag = {"secret1", 2}, .stopFrame = 15}};

/// Pellinor's button, whose first click slides a picture aside.
struct PictureButton : Widget {
  static constexpr Flag pressed{"pictureFramed", 2};

  explicit PictureButton(Clip& owner) : Widget(owner) {
    clip.onClick("hit", [this] {
      root.clickSound();
      root.info = "You pressed the button. ";
      // Later presses still click and show the text, but end here. The test has to come before the
      // flag is stored: the other way round even the first press would return, and the picture
      // would not move.
      if (s.holds(pressed)) return;
      s.set(pressed);
      root.named("pictureFrame").gotoAndPlay(2);
    });
  }

  void enterFrame(int frame) override {
    if (frame == 1) restore(s.holds(pressed), 2);
  }
};

/// A spot that looks as if it took an item, and only ever shows a text.
struct LegacyHotspot : Widget {
  struct Row {
    std::string_view symbol, button, text;
    bool keepsPlaying = false;
    Flag doneWhen;
    std::string_view startsAtZero; ///< A key.
  };
  static Needs needs(const Row& row) {
    // Frame 2 is shown once doneWhen holds, so a row without that flag needs only one frame.
    return {.frames = row.doneWhen ? 2 : 1, .buttons = {std::string(row.button)}};
  }

  LegacyHotspot(Clip& owner, const Row& row) : Widget(owner), row(row) {
    clip.onClick(row.button, [this, &row] { root.info = row.text; });
  }

  void enterFrame(int frame) override {
    if (frame != 1) return;
    // Gives the key a first value of 0 and leaves a value that is already stored.
    if (!row.startsAtZero.empty()) s.setIfUnset(row.startsAtZero, 0);
    // The flag is tested before it is looked up, so a row without one counts as not done.
    if (!row.keepsPlaying) restore(row.doneWhen && s.holds(row.doneWhen), 2);
  }

  const Row& row;
};

constexpr LegacyHotspot::Row legacyHotspots[] = {
    {.symbol = "milkSet_560", .button = "hit", .text = "Milk.  ", .doneWhen = used("itm4")},
    {.symbol = "fillWater_271",
     .button = "hit3",
     .text = "The water is so fresh!",
     .keepsPlaying = true},
    {"newsMachine_285", "hit", "Maybe you can get a newspaper later."},
    {.symbol = "fillWatercopy13_377",
     .button = "hit3",
     .text = "Fresh water.",
     .keepsPlaying = true,
     .startsAtZero = "water"},
    {"bookReturnLock_241", "hit", " "},
};

} // namespace

void addProps(Catalogue& catalogue) {
  catalogue.addRows<ClickProp>(props);
  catalogue.addRows<FlagView>(hiddenWall);
  // Has no row table, so its symbol and needs are given by hand; frame 2 is the target of its
  // restore call.
  catalogue.add<PictureButton>("picturebtn_257", {.frames = 2, .buttons = {"hit"}});
  catalogue.addRows<LegacyHotspot>(legacyHotspots);
}

} // namespace doors
