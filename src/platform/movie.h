#pragma once

#include "art.h"

#include <filesystem>
#include <memory>

namespace doors {

/// Encoded bytes of a picture or a sound, which a player may hold on to after the movie is gone.
using Blob = std::shared_ptr<const std::string>;

struct Sound {
  std::string name;
  Blob ogg;
};

struct Movie {
  Art root;
  std::map<std::string, Blob, std::less<>> blobs;

  /// Null if the movie has no such blob.
  Blob blob(std::string_view name) const;
  Sound sound(const std::string& name) const { return {name, blob(name)}; }
  std::size_t size() const;

  /// Throws if the file is missing, truncated or garbled.
  static Movie read(const std::filesystem::path& file);
  void write(const std::filesystem::path& file) const;
};

/// Sixteen hex digits that are the same for the same bytes on every machine.
std::string fingerprint(std::string_view bytes);

} // namespace doors
