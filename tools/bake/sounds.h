#pragma once

#include <filesystem>
#include <string>

namespace doors::bake {

/// Plays an ABC score into Ogg Vorbis. A comment in it gives its length and its peak level:
/// "% bake: 0.14 s, peak 0.4" fades out at that length; with ", loop" it wraps round there.
/// `scratch` is a path beside which files may be made and removed.
std::string renderSound(const std::filesystem::path& score, const std::string& scratch);

} // namespace doors::bake
