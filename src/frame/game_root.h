#pragma once

#include "games.h"
#include "keys.h"
#include "portal.h"
#include "stage.h"

namespace doors {

/// What a free slot and an empty hand hold.
inline const std::string empty = "empty";
inline constexpr int slotCount = 10;

/// A game's main timeline, with all that its clips share.
class GameRoot : public Script {
public:
  using Row = Game;
  enum Frame { loadScreen = 1, bannerPause, splash, menu, intro, run, firstRoom = 8, end = 55 };

  GameRoot(Clip& clip, const Game& game);
  static Needs needs(const Game& game);

  void enterFrame(int frame) override;
  void settle() override { s.commit(); }

  /// Puts away the item in hand after it was used up.
  void clearhand();
  void clickSound() const { machine.playSound(my_soundCollect); }
  /// Opens the speech bubble with a line beside its speaker's portrait.
  void speak(std::string_view text, std::string_view speaker);

  /// A clip of the game's art; moves of one that is not on show are skipped.
  Clip& named(std::string_view name) const { return clip.find(name); }
  /// Closes the close-up, and the near view that `from` stands in if it stands in one: the nearest
  /// clip around it that shows a back button of its own. A near view is a close-up drawn in a room.
  void leaveCloseUp(const Clip& from);
  Clip& zooms() const { return clip["zooms"]; }
  Clip& talky() const { return clip["talky"]; }
  /// The picture clip of the backpack's slot `n`.
  Clip& itemBox(int n) const { return clip["backpack"][slotKey(n)]["itemBox"]; }

  const Game& game;
  Machine& machine;

private:
  const std::shared_ptr<SaveStore> store_;

public:
  static constexpr std::string_view so = "saveData";
  SaveStore& s;

  const std::string link1, link2, linkWt, game1, game2, game3;
  const Sound my_sound, my_soundHarp, my_soundBlink, my_soundClink, my_soundKlink, my_soundCollect;
  const Channel my_channel{machine}; ///< The music's. One-shots are never stopped one by one.
  std::optional<PortalClient> portalApi;

  // None of these is saved.
  std::string info;
  std::string upMove = "b", leftMove = "b", rightMove = "b", downMove = "b";
  std::optional<bool> zoomsOpen;
  std::string talkText, face;
  bool musicPlaying = false, d3glassesOpen = false;
  int secs = 0;
  std::array<int, 25> puzzlePiece{}; ///< Quarter turns of each tile; dealt anew if the first is 0.
  std::string col, branchPull, numbX2;

private:
  void armButtons();
  void ShowLevelBanner(int n);
  void startPlay();
  void setUpNewGame();
  void enterRoom(int index);
  void arriveIn(const std::string& room, bool closeBubble);
  void endGame();
};

/// The script of any clip inside a game.
class Widget : public Script {
public:
  explicit Widget(Clip& owner);

protected:
  /// Shows the after-state if it is done, and otherwise rests where it is.
  void restore(bool done, auto afterState) { done ? clip.gotoAndStop(afterState) : clip.stop(); }

  GameRoot& root;
  SaveStore& s;
};

/// Adds the ten games' roots and the widgets of their screens.
void addFrame(Catalogue& catalogue);

} // namespace doors
