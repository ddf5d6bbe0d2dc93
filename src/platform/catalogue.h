#pragma once

#include "clip.h"

#include <stdexcept>

namespace doors {

/// What a behaviour expects of its art. The bake holds every placed symbol to it.
struct Needs {
  using Names = std::vector<std::string>;

  int frames = 1;
  Names buttons; ///< Names of children; "n1/numb" is a child's child.
  Names clips;   ///< "pin1:4" is a clip of at least four frames; "/fish" may stand anywhere.
  Names texts;
  Names labels; ///< "zooms:map" is a label of the movie's clip `zooms`.
};

/// The behaviours that art may name with `data-symbol`.
class Catalogue {
public:
  struct Entry {
    std::function<std::unique_ptr<Script>(Clip&)> make;
    Needs needs;
  };

  /// One symbol, whose script is `Type(clip, arguments...)`.
  template <class Type, class... Arguments>
  void add(std::string_view symbol, Needs needs, Arguments... arguments) {
    const auto make = [=](Clip& clip) { return std::make_unique<Type>(clip, arguments...); };
    if (!entries_.emplace(symbol, Entry{make, std::move(needs)}).second)
      throw std::logic_error("two behaviours are called " + std::string(symbol));
  }

  /// A family: one symbol for each row of its table, whose script is `Family(clip, row)`.
  template <class Family> void addRows(const auto& table) {
    for (const typename Family::Row& row : table)
      add<Family>(row.symbol, Family::needs(row), std::cref(row));
  }

  const Entry& at(const std::string& symbol) const { return entries_.at(symbol); }
  bool has(const std::string& symbol) const { return entries_.contains(symbol); }
  const auto& entries() const { return entries_; }

private:
  std::map<std::string, Entry> entries_;
};

} // namespace doors
