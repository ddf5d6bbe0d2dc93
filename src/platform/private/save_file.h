// Private to the platform: where a store's values last between runs, as each device keeps them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace doors {

/// What a store keeps: its values as one text, and the seal that shows whether it is whole.
struct Sealed {
  std::string contents, seal;
};

class SaveFile {
public:
  /// What is kept cannot be read as a save.
  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  virtual ~SaveFile() = default;
  /// False if another copy of the app holds it, or it cannot be written.
  virtual bool writable() const = 0;
  /// Nothing if there is no save yet. Throws `Damaged`.
  virtual std::optional<Sealed> read() = 0;
  /// Replaces what is kept, whole or not at all. Throws if it cannot.
  virtual void write(const Sealed& save) = 0;
  /// Moves what is kept out of the way, and tells where to.
  virtual std::string setAside() = 0;
};

/// The device's keeping for the save named by `file`. Throws if there can be none.
std::unique_ptr<SaveFile> openSaveFile(const std::filesystem::path& file);

} // namespace doors
