// A movie file is an SQLite database of named blobs. One of them is the tree of art, as CBOR.
#include "movie.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

#include <iomanip>
#include <sstream>

using nlohmann::json;

// An empty optional is stored as null, so a missing value still holds its place in the list of
// fields.
template <class T> struct nlohmann::adl_serializer<std::optional<T>> {
  static void to_json(json& j, const std::optional<T>& v) { j = v ? json(*v) : json(); }
  static void from_json(const json& j, std::optional<T>& v) {
    // Null leaves `v` untouched instead of clearing it.
    if (!j.is_null()) v = j.get<T>();
  }
};

namespace doors {

// Each type is stored as the list of its fields. Any change here needs a new `formatVersion`.
// clang-format off
static auto fields(Point& v) { return std::tie(v.x, v.y); }
static auto fields(Box& v) { return std::tie(v.x, v.y, v.w, v.h); }
static auto fields(Matrix& v) { return std::tie(v.a, v.b, v.c, v.d, v.e, v.f); }
static auto fields(Pose& v) { return std::tie(v.x, v.y, v.rotation, v.scaleX, v.scaleY, v.alpha); }
static auto fields(Tween::Key& v) { return std::tie(v.frame, v.pose, v.ease); }
static auto fields(Tween& v) { return std::tie(v.clock, v.keys); }
static auto fields(Picture& v) { return std::tie(v.blob, v.colour, v.box, v.solid, v.opaque, v.strips); }
static auto fields(Art::Span& v) { return std::tie(v.first, v.last); }
static auto fields(TextField& v) {
  return std::tie(v.font, v.size, v.colour, v.anchor, v.at, v.wrap, v.tail, v.text);
}
static auto fields(Art& v) {
  return std::tie(v.id, v.name, v.symbol, v.frames, v.length, v.labels, v.playback, v.button, v.looks,
                  v.space, v.pivot, v.tween, v.hit, v.mask, v.picture, v.field, v.children);
}
// clang-format on

template <class T>
concept Stored = requires(T& value) {
  fields(value);
};

// Takes a copy, because `fields` binds only to an object that can be changed, while a writer has a
// const one.
template <Stored T> static void to_json(json& j, T value) { j = fields(value); }

template <Stored T> static void from_json(const json& j, T& value) {
  std::size_t i = 0;
  // The fold runs left to right, so `i` keeps step with the fields: for a `Point`, element 0 goes
  // to `x` and element 1 to `y`. `at` throws if the list is too short.
  std::apply([&](auto&... field) { (j.at(i++).get_to(field), ...); }, fields(value));
}

namespace {

constexpr int formatVersion = 2;
constexpr auto artBlob = "art";

/// Sums up every name and byte, so that a lost row shows as surely as a changed one.
std::string seal(const decltype(Movie::blobs)& blobs) {
  // With the version in the sum, a file of another format fails the same check as a damaged one.
  std::string sums = std::to_string(formatVersion);
  // The map goes by name, so the order of the rows in the database does not matter.
  for (const auto& [name, bytes] : blobs) sums += name + fingerprint(*bytes);
  return fingerprint(sums);
}

} // namespace

std::string fingerprint(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
  // The byte must be unsigned: a signed one from 0x80 up would be sign-extended and change the
  // hash.
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  std::ostringstream digits;
  digits << std::hex << std::setfill('0') << std::setw(16) << hash;
  return digits.str();
}

Blob Movie::blob(std::string_view name) const {
  const auto found = blobs.find(name);
  return found == blobs.end() ? nullptr : found->second;
}

std::size_t Movie::size() const {
  std::size_t total = 0;
  for (const auto& [name, bytes] : blobs) total += bytes->size();
  return total;
}

Movie Movie::read(const std::filesystem::path& file) {
  // SQLiteCpp opens for reading only by default, so a missing file throws instead of being
  // created.
  SQLite::Database db(file.string());
  Movie movie;
  for (SQLite::Statement row(db, "SELECT name, bytes FROM blobs"); row.executeStep();)
    movie.blobs[row.getColumn(0).getString()] =
        std::make_shared<std::string>(row.getColumn(1).getString());

  const Blob art = movie.blob(artBlob);
  // Checked while the art is still among the blobs, as it was when `write` sealed them, and before
  // any of it is parsed.
  if (!art || seal(movie.blobs) != db.execAndGet("SELECT seal FROM movie").getString())
    throw std::runtime_error("it is damaged or of another version");
  json::from_cbor(*art).get_to(movie.root);
  movie.blobs.erase(artBlob);
  return movie;
}

void Movie::write(const std::filesystem::path& file) const {
  auto all = blobs;
  std::string art;
  json::to_cbor(json(root), art);
  all[artBlob] = std::make_shared<std::string>(std::move(art));

  // The movie is built under another name, so a failure part-way leaves an existing file as it
  // was.
  const auto draft = file.string() + ".part";
  // The tables of a draft left behind would make `CREATE TABLE` fail.
  std::filesystem::remove(draft);
  {
    SQLite::Database db(draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA page_size = 1024; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;"
            "CREATE TABLE blobs(name TEXT, bytes BLOB); CREATE TABLE movie(seal TEXT)");
    SQLite::Statement insert(db, "INSERT INTO blobs VALUES (?, ?)");
    for (const auto& [name, bytes] : all) {
      insert.bind(1, name);
      // SQLite reads these bytes in place during `exec`; `all` keeps them alive until then.
      insert.bindNoCopy(2, bytes->data(), int(bytes->size()));
      insert.exec();
      insert.reset();
    }
    db.exec("INSERT INTO movie VALUES ('" + seal(all) + "'); COMMIT");
  }
  // The block above has closed the database, so a finished file is moved.
  std::filesystem::rename(draft, file);
}

} // namespace doors
