// On a desktop each game's save is an SQLite file that holds the whole state as one sealed row.
#include "save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace doors {
namespace {

namespace fs = std::filesystem;

/// Keeps a second copy of the app from writing the same save.
class FileLock {
public:
  // The lock is taken on a file beside the save and without waiting: if another holder has it, or
  // the file cannot be opened, held() is false for the life of this object. The descriptor is
  // declared first because locking needs it, and closing it lets go of the lock.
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

class DesktopSave : public SaveFile {
public:
  explicit DesktopSave(const fs::path& path) : lock_(path), path_(path) {}

  bool writable() const override { return lock_.held(); }

  // Empty means that nothing has been saved yet: no file, a database without tables, or no row. A
  // file that SQLite cannot make sense of throws Damaged instead, so that the two cases stay
  // apart.
  std::optional<Sealed> read() override try {
    if (!fs::exists(path_)) return {};
    SQLite::Database db(path_.string(),
                        writable() ? SQLite::OPEN_READWRITE : SQLite::OPEN_READONLY);
    if (db.execAndGet("PRAGMA quick_check").getString() != "ok")
      throw Damaged("it fails its check");
    if (db.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) return {};
    SQLite::Statement row(db, "SELECT contents, seal FROM save WHERE id = 1");
    if (!row.executeStep()) return {};
    return Sealed{row.getColumn(0).getString(), row.getColumn(1).getString()};
  } catch (const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    // SQLITE_ERROR is what a missing table or column gives, so a database of another shape counts
    // as damaged too. Other errors, such as a busy file, say nothing about the contents and pass
    // on unchanged.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
      throw Damaged(error.what());
    throw;
  }

  void write(const Sealed& save) override {
    if (!db_) {
      auto db = std::make_unique<SQLite::Database>(path_.string(),
                                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
               "CREATE TABLE IF NOT EXISTS save(id INTEGER PRIMARY KEY, contents TEXT, seal TEXT)");
      // Kept only once the setup has succeeded; after a failure the next write starts over.
      db_ = std::move(db);
    }
    // The fixed id makes each write replace the one row, in a single transaction.
    SQLite::Statement replace(*db_, "REPLACE INTO save VALUES (1, ?, ?)");
    replace.bind(1, save.contents);
    replace.bind(2, save.seal);
    replace.exec();
  }

  std::string setAside() override {
    std::string aside;
    // Ends at the first free name: if .damaged1 exists, the second pass tries .damaged2.
    for (int n = 1; aside.empty() || fs::exists(aside); ++n)
      aside = path_.string() + ".damaged" + std::to_string(n);
    // SQLite finds its side files by the database's name, so they take the new name too:
    // x.sqlite-wal becomes x.sqlite.damaged1-wal.
    for (const char* part : {"", "-wal", "-shm"})
      if (fs::exists(path_.string() + part)) fs::rename(path_.string() + part, aside + part);
    return aside;
  }

private:
  // Declared first, so that it is released last, after the database has closed.
  const FileLock lock_;
  fs::path path_;
  std::unique_ptr<SQLite::Database> db_;
};

} // namespace

std::unique_ptr<SaveFile> openSaveFile(const fs::path& file) {
  // The folder must exist before the save is built, as that already creates the lock file in it.
  fs::create_directories(file.parent_path());
  return std::make_unique<DesktopSave>(file);
}

} // namespace doors
