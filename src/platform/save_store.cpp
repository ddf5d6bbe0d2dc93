#include "save_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "movie.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace doors {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Keeps a second copy of the app from writing the same save.
class FileLock {
public:
  explicit FileLock(const fs::path& file)
      : descriptor_(::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)),
        held_(descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {}
  FileLock(const FileLock&) = delete;
  ~FileLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  bool held() const { return held_; }

private:
  int descriptor_;
  bool held_;
};

Value toValue(Flag flag) {
  return std::visit([](auto value) { return Value(value); }, flag.value);
}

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

SaveStore::Values readValues(const fs::path& file, int access) try {
  if (!fs::exists(file)) return {};
  SQLite::Database db(file.string(), access);
  if (db.execAndGet("PRAGMA quick_check").getString() != "ok") throw Damaged("it fails its check");
  if (db.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) return {};
  SQLite::Statement row(db, "SELECT contents, seal FROM save WHERE id = 1");
  if (!row.executeStep()) return {};
  const std::string contents = row.getColumn(0).getString();
  if (fingerprint(contents) != row.getColumn(1).getString()) throw Damaged("its seal is broken");
  return decode(contents);
} catch (const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
    throw Damaged(error.what());
  throw;
}

fs::path setAside(const fs::path& file) {
  std::string aside;
  for (int n = 1; aside.empty() || fs::exists(aside); ++n)
    aside = file.string() + ".damaged" + std::to_string(n);
  for (const char* part : {"", "-wal", "-shm"})
    if (fs::exists(file.string() + part)) fs::rename(file.string() + part, aside + part);
  return aside;
}

} // namespace

// The file holds the whole state as one sealed row, so that any damage to it shows.
class SaveStore::File {
public:
  explicit File(const fs::path& path) : lock(path), path_(path) {}

  void write(const Values& values) {
    if (!db_) {
      auto db = std::make_unique<SQLite::Database>(path_.string(),
                                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
               "CREATE TABLE IF NOT EXISTS save(id INTEGER PRIMARY KEY, contents TEXT, seal TEXT)");
      db_ = std::move(db);
    }
    const std::string contents = encode(values);
    SQLite::Statement replace(*db_, "REPLACE INTO save VALUES (1, ?, ?)");
    replace.bind(1, contents);
    replace.bind(2, fingerprint(contents));
    replace.exec();
  }

  const FileLock lock;
  bool failing = false;

private:
  fs::path path_;
  std::unique_ptr<SQLite::Database> db_;
};

SaveStore::SaveStore() = default;

SaveStore::SaveStore(const fs::path& file, Log log) : log_(std::move(log)) {
  try {
    fs::create_directories(file.parent_path());
    auto opened = std::make_unique<File>(file);
    if (!opened->lock.held()) {
      values_ = readValues(file, SQLite::OPEN_READONLY);
      throw std::runtime_error("it is in use, or its folder cannot be written");
    }
    try {
      values_ = readValues(file, SQLite::OPEN_READWRITE);
    } catch (const Damaged& damage) {
      log_("A damaged save was set aside as " + setAside(file).string() + ": " + damage.what());
    }
    file_ = std::move(opened);
  } catch (const std::exception& error) {
    log_("Playing without saving to " + file.string() + ": " + error.what());
  }
}

SaveStore::~SaveStore() {
  changed_ |= file_ && file_->failing;
  commit();
}

void SaveStore::commit() {
  if (!std::exchange(changed_, false) || !file_) return;
  try {
    file_->write(values_);
    file_->failing = false;
  } catch (const std::exception& error) { // The next change tries again, as does leaving.
    if (!std::exchange(file_->failing, true)) log_(std::string("Cannot save: ") + error.what());
  }
}

const Value& SaveStore::get(std::string_view key) const {
  static const Value unset;
  const auto found = values_.find(key);
  return found == values_.end() ? unset : found->second;
}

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
  if (get(key) == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void SaveStore::set(Flag flag) { set(flag.key, toValue(flag)); }

void SaveStore::setIfUnset(std::string_view key, Value value) {
  if (!has(key)) set(key, std::move(value));
}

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
