/*
 * Keeps a game's values in a map and mirrors them to one file as a sealed JSON object. The
 * constructor loads the map, setters only mark it changed, and commit writes the whole map with a
 * fingerprint that the next load checks. file_ is set only when the file can be written; without
 * it the same calls work on memory alone. Trouble with the file is logged, not thrown to the
 * caller.
 */
#include "save_store.h"

#include <nlohmann/json.hpp>

#include "movie.h"
#include "save_file.h"

namespace doors {
namespace {

using nlohmann::json;
using Damaged = SaveFile::Damaged;

Value toValue(Flag flag) {
  return std::visit([](auto value) { return Value(value); }, flag.value);
}

// Unset values are left out, so such a key is absent after the next load. Bytes that are not valid
// UTF-8 are replaced, because dump would otherwise throw and the whole save would be lost for one
// bad text.
std::string encode(const SaveStore::Values& values) {
  json object = json::object();
  for (const auto& [key, value] : values)
    std::visit(
        [&, &key = key]<class T>(const T& held) {
          if constexpr (!std::is_same_v<T, std::monostate>) object[key] = held;
        },
        value);
  return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Parsing reports bad text by its result, not by throwing, so the object test covers both garbled
// text and JSON of another shape. Entries of other kinds, such as fractions, null or lists, are
// skipped.
SaveStore::Values decode(const std::string& text) {
  const json object = json::parse(text, nullptr, false);
  if (!object.is_object()) throw Damaged("its contents are garbled");
  SaveStore::Values values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_boolean()) values[key] = value.get<bool>();
    else if (value.is_number_integer()) values[key] = value.get<int>();
    else if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

// No save yet gives an empty map, which is not damage. The seal is compared before the text is
// parsed.
SaveStore::Values readValues(SaveFile& file) {
  const auto save = file.read();
  if (!save) return {};
  if (fingerprint(save->contents) != save->seal) throw Damaged("its seal is broken");
  return decode(save->contents);
}

} // namespace

// Defined here, like the destructor, because the header only declares SaveFile and unique_ptr
// needs the complete type to delete it.
SaveStore::SaveStore() = default;

SaveStore::SaveStore(const std::filesystem::path& file, Log log) : log_(std::move(log)) {
  try {
    auto opened = openSaveFile(file);
    // The values are read before the throw, so play starts from the saved state though file_ stays
    // null and nothing is written back.
    if (!opened->writable()) {
      values_ = readValues(*opened);
      throw std::runtime_error("it is in use, or its folder cannot be written");
    }
    try {
      values_ = readValues(*opened);
    } catch (const Damaged& damage) {
      log_("A damaged save was set aside as " + opened->setAside() + ": " + damage.what());
    }
    // Reached after damage too: the store then starts empty and saves to the file as usual.
    file_ = std::move(opened);
  } catch (const std::exception& error) {
    log_("Playing without saving to " + file.string() + ": " + error.what());
  }
}

SaveStore::~SaveStore() {
  // A failed commit has already cleared changed_, so failing_ is what brings the last attempt
  // here.
  changed_ |= failing_;
  commit();
}

void SaveStore::commit() {
  if (!std::exchange(changed_, false) || !file_) return;
  try {
    const std::string contents = encode(values_);
    file_->write({contents, fingerprint(contents)});
    failing_ = false;
  } catch (const std::exception& error) { // The next change tries again, as does leaving.
    // Only the first of a row of failures is logged; a successful write rearms the message.
    if (!std::exchange(failing_, true)) log_(std::string("Cannot save: ") + error.what());
  }
}

const Value& SaveStore::get(std::string_view key) const {
  static const Value unset;
  const auto found = values_.find(key);
  return found == values_.end() ? unset : found->second;
}

// Kinds must match: a flag of true is not held by a key with the number 1.
bool SaveStore::holds(Flag flag) const { return get(flag.key) == toValue(flag); }

int SaveStore::number(std::string_view key) const {
  const int* const held = std::get_if<int>(&get(key));
  return held ? *held : 0;
}

std::string SaveStore::text(std::string_view key) const {
  const auto* const held = std::get_if<std::string>(&get(key));
  return held ? *held : std::string();
}

void SaveStore::set(std::string_view key, Value value) {
  // Setting an equal value leaves changed_ alone, so the next commit need not write.
  if (get(key) == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void SaveStore::set(Flag flag) { set(flag.key, toValue(flag)); }

void SaveStore::setIfUnset(std::string_view key, Value value) {
  if (!has(key)) set(key, std::move(value));
}

// Stops at the largest int instead of overflowing. A key without a number counts from 0 and
// becomes 1.
void SaveStore::increment(std::string_view key) {
  set(key, std::min(number(key), std::numeric_limits<int>::max() - 1) + 1);
}

void SaveStore::clear() {
  values_.clear();
  changed_ = true;
}

std::string toText(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const bool* truth = std::get_if<bool>(&value)) return *truth ? "true" : "false";
  return {};
}

} // namespace doors
