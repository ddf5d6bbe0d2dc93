// Reads scene files, and resolves their includes, parameters and references.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace doors::bake {

/// A mistake in the art.
struct Mistake : std::runtime_error {
  Mistake(const std::string& where, const std::string& what)
      : std::runtime_error(where + ": error: " + what) {}
};

/// An SVG element with everything that it includes in place; without a tag, a run of text.
struct Element {
  std::string tag, text;
  std::map<std::string, std::string> attributes;
  std::vector<Element> children;
  std::string where; ///< File and line.

  bool has(const std::string& name) const { return attributes.contains(name); }
  std::string get(const std::string& name, const std::string& otherwise = {}) const;
  /// It carries one of our own attributes.
  bool live() const;
  bool holdsLive() const;
  /// As SVG, without our own attributes and without ids.
  std::string openingTag() const;
  std::string markup() const;
};

class Source {
public:
  Element read(const std::filesystem::path& file);
  /// The gradients, filters and so on that this markup refers to, directly or not.
  std::string definitionsFor(const std::string& markup) const;
  /// Every file that was read or named.
  const std::set<std::filesystem::path>& files() const { return files_; }

private:
  struct Sheet {
    std::filesystem::path path;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> ids;

    std::string where(std::ptrdiff_t offset) const;
  };
  /// The file that an element stands in, and what it has inherited on the way there.
  struct Scope {
    const Sheet* sheet;
    std::map<std::string, std::string> parameters;
    int depth = 0;
  };

  const Sheet& open(const std::filesystem::path& file, const std::string& where);
  Element expand(pugi::xml_node node, Scope scope);
  Element follow(std::string reference, Scope scope, const std::string& where);
  Element include(Element use, const Scope& scope);
  std::string define(const std::string& reference, const Scope& scope, const std::string& where);

  std::map<std::filesystem::path, Sheet> sheets_;
  std::map<std::string, std::string> definitions_;
  std::set<std::filesystem::path> files_;
};

/// The pieces of `text` between any of the `separators`, without blanks around them.
std::vector<std::string> split(const std::string& text, const char* separators);
std::string readFile(const std::filesystem::path& file);

} // namespace doors::bake
