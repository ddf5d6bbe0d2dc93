#pragma once

#include "game_root.h"

namespace doors {

/// Shows whether something has happened: frame 1 before, frame 2 after. It reads its flag only when
/// it is shown; whoever stores the flag while it is on show also moves it.
class FlagView : public Widget {
public:
  struct Row {
    std::string_view symbol;
    Flag flag;
    Flag unless;
    /// Where it stops when played. Such a view's after-state is its frame labelled "end".
    int stopFrame = 0;
    bool recordsItself = false; ///< Reaching frame 2 stores the flag.
    std::string_view bossSays;  ///< Spoken on frame 2.
  };
  static Needs needs(const Row& row);

  FlagView(Clip& owner, const Row& row) : Widget(owner), row_(row) {}
  void enterFrame(int frame) override;

private:
  const Row& row_;
};

} // namespace doors
