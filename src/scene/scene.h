// Moving and looking around inside a game. Each file holds its families with their tables.
#pragma once

#include "game_root.h"

namespace doors {

void addArrows(Catalogue& catalogue);
void addMessages(Catalogue& catalogue);
void addCloseUps(Catalogue& catalogue);
void addStepButtons(Catalogue& catalogue);
void addSpeech(Catalogue& catalogue);
void addFlagViews(Catalogue& catalogue);
void addOnceClips(Catalogue& catalogue);

inline void addScene(Catalogue& catalogue) {
  for (const auto add :
       {addArrows, addMessages, addCloseUps, addStepButtons, addSpeech, addFlagViews, addOnceClips})
    add(catalogue);
}

/// The detective games let nobody leave the office before the mission computer has stored this.
inline constexpr Flag missionRead{"ok2leave", true};
inline constexpr std::string_view missionUnread = "You need to read your mission!";

inline constexpr std::string_view ownersPlea =
    "Hello Tobbel Fennick. Please help find my precious dog! He was last seen in the back yard!";

} // namespace doors
