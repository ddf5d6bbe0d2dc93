#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace doors {

class SaveFile;

/// Unset, or a boolean, a number or a text. Values of different kinds are never equal.
using Value = std::variant<std::monostate, bool, int, std::string>;

/// The value as a text field shows it; empty if unset.
std::string toText(const Value& value);

/// A key with the value that means "done", as a table row names it.
struct Flag {
  std::string_view key;
  std::variant<bool, int> value;

  /// False for the flag that a row leaves out.
  constexpr explicit operator bool() const { return !key.empty(); }
};

/// A game's saved state. It never fails: where the file does, play goes on in memory.
class SaveStore {
public:
  using Values = std::map<std::string, Value, std::less<>>;
  using Log = std::function<void(const std::string&)>;

  /// A store that lives in memory only.
  SaveStore();
  SaveStore(const std::filesystem::path& file, Log log);
  ~SaveStore();

  const Value& get(std::string_view key) const;
  bool has(std::string_view key) const { return values_.contains(key); }
  bool holds(Flag flag) const;
  /// 0 unless the key holds a number.
  int number(std::string_view key) const;
  /// Empty unless the key holds a text.
  std::string text(std::string_view key) const;
  const Values& values() const { return values_; }

  void set(std::string_view key, Value value);
  void set(Flag flag);
  void setIfUnset(std::string_view key, Value value);
  void increment(std::string_view key);
  void clear();

  /// Writes out all changes since the last commit, whole or not at all.
  void commit();
  /// It has no file: what it holds ends with it.
  bool inMemory() const { return !file_; }

private:
  Values values_;
  bool changed_ = false, failing_ = false;
  std::unique_ptr<SaveFile> file_;
  Log log_;
};

} // namespace doors
