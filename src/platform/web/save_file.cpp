// In a browser each game's save is one record of the page's storage, replaced whole at each commit.
#include "save_file.h"

#include <emscripten.h>

#include <cstdlib>

// The page's side of these is in page/app.js. Texts come back in memory that the caller frees.
EM_JS(bool, savesWritable, (), { return tenDoors.saves.writable(); });
// Null says that the part is missing, while an empty text still comes back as one allocated zero
// byte, so `read` can tell the two apart. The size is in UTF-8 bytes, not characters: "é" takes
// two and the terminator one.
EM_JS(char*, savePart, (const char* name, const char* part), {
  const text = tenDoors.saves.read(UTF8ToString(name), UTF8ToString(part));
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(bool, writeSave, (const char* name, const char* contents, const char* seal), {
  return tenDoors.saves.write(UTF8ToString(name), UTF8ToString(contents), UTF8ToString(seal));
});
EM_JS(char*, setSaveAside, (const char* name), {
  const aside = tenDoors.saves.setAside(UTF8ToString(name));
  const size = lengthBytesUTF8(aside) + 1;
  const copy = _malloc(size);
  stringToUTF8(aside, copy, size);
  return copy;
});

namespace doors {
namespace {

// Takes ownership of memory from `_malloc` and frees it once copied, so the pointer must not be
// used again.
std::optional<std::string> taken(char* text) {
  if (!text) return {};
  std::string copy = text;
  std::free(text);
  return copy;
}

class BrowserSave : public SaveFile {
public:
  explicit BrowserSave(std::string name) : name_(std::move(name)) {}

  bool writable() const override { return savesWritable(); }

  std::optional<Sealed> read() override {
    auto contents = taken(savePart(name_.c_str(), "contents"));
    auto seal = taken(savePart(name_.c_str(), "seal"));
    // Neither part means that there is no save yet; one without the other is damage, not absence.
    if (!contents && !seal) return {};
    if (!contents || !seal) throw Damaged("it is incomplete");
    return Sealed{std::move(*contents), std::move(*seal)};
  }

  void write(const Sealed& save) override {
    if (!writeSave(name_.c_str(), save.contents.c_str(), save.seal.c_str()))
      throw std::runtime_error("the browser's storage refused it");
  }

  // `setSaveAside` has no branch that returns null for a missing text, unlike `savePart`, hence
  // the direct dereference.
  std::string setAside() override { return *taken(setSaveAside(name_.c_str())); }

private:
  std::string name_;
};

} // namespace

// Only the last part of the path names the record: "/saves/one" becomes "one", so paths that
// differ only by folder share a save.
std::unique_ptr<SaveFile> openSaveFile(const std::filesystem::path& file) {
  return std::make_unique<BrowserSave>(file.filename().string());
}

} // namespace doors
