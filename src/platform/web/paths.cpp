#include "machine.h"

namespace doors {

// The page puts the movies and fonts here before the app starts.
std::filesystem::path programFolder() { return "/app"; }

// Not a folder: the names under it are those of the saves in the browser's storage.
std::filesystem::path defaultSaves() { return "/saves"; }

} // namespace doors
