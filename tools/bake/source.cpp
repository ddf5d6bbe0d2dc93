/*
 * Reads SVG files and expands them into one tree of elements in which references to other files
 * are resolved. Each element has its parameters filled in and its words checked; a used piece is
 * copied into place, while a definition such as a clipPath is expanded apart and stored under a
 * name made from its content. Following a reference leads back into expansion, with a scope that
 * carries the current file, the parameters and the depth. The stored definitions that some markup
 * needs can be collected only after reading.
 */
#include "source.h"

#include "movie.h"
#include "vocabulary.h"

#include <fstream>
#include <sstream>

namespace doors::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view definitionPrefix = "def-";
// Bounds the recursion between follow and expand, where a file that includes itself would never
// end.
constexpr int deepestInclude = 40;

std::set<std::string> wordsOf(const std::string& text) {
  const auto words = split(text, " ");
  return {words.begin(), words.end()};
}

std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text)
    out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string{c};
  return out;
}

/// Replaces each `name(argument)` in `text`, the outermost first.
std::string replaceCalls(std::string text, const std::string& name, const std::string& where,
                         const auto& replacement) {
  for (std::size_t at = 0; (at = text.find(name + '(', at)) != std::string::npos;) {
    const std::size_t first = at + name.size() + 1;
    std::size_t end = first;
    // Counts brackets, so that the argument of 'var(--a, rgb(1, 2, 3))' runs to the last bracket
    // and not to the first.
    for (int open = 1; open > 0; ++end) {
      if (end == text.size()) throw Mistake(where, "a bracket is not closed in '" + text + "'");
      open += int(text[end] == '(') - int(text[end] == ')');
    }
    const std::string result = replacement(text.substr(first, end - 1 - first));
    text.replace(at, end - at, result);
    // The result is not searched again, so a replacement that holds the same call cannot loop
    // forever.
    at += result.size();
  }
  return text;
}

std::string substitute(const std::string& text,
                       const std::map<std::string, std::string>& parameters,
                       const std::string& where) {
  return replaceCalls(text, "var", where, [&](const std::string& argument) -> std::string {
    // 'var(--ink, #000)' gives the value of --ink if it is set, otherwise '#000'. The fallback may
    // hold calls itself, so it is substituted too; an empty one after the comma is allowed.
    const auto comma = argument.find(',');
    const std::string name = argument.substr(0, comma);
    if (const auto given = parameters.find(name); given != parameters.end()) return given->second;
    if (comma == std::string::npos) throw Mistake(where, "nothing sets the parameter " + name);
    const auto fallback = std::min(argument.find_first_not_of(' ', comma + 1), argument.size());
    return substitute(argument.substr(fallback), parameters, where);
  });
}

void checkVocabulary(const Element& element) {
  static const auto tags =
      wordsOf(std::string(drawnTags) + ' ' + definitionTags + ' ' + definitionPartTags);
  static const auto attributes = wordsOf(std::string(ownAttributes) + ' ' + svgAttributes);
  if (!tags.contains(element.tag))
    throw Mistake(element.where, '<' + element.tag + "> cannot be baked");
  for (const auto& [name, value] : element.attributes)
    if (!attributes.contains(name)) throw Mistake(element.where, "unknown attribute " + name);
  if (element.has("font-family") && !fontFiles.contains(element.get("font-family")))
    throw Mistake(element.where, "the fonts are Quicksand, Vollkorn and Comic Neue");
}

} // namespace

// Pieces are trimmed and blank ones dropped: 'a, , b' at commas gives 'a' and 'b'. With no
// separators at all, the whole text comes back trimmed, or nothing if it is blank.
std::vector<std::string> split(const std::string& text, const char* separators) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = std::min(text.find_first_of(separators, at), text.size());
    if (const auto first = text.find_first_not_of(" \n\t", at); first < end)
      pieces.push_back(text.substr(first, text.find_last_not_of(" \n\t", end - 1) - first + 1));
    at = end + 1;
  }
  return pieces;
}

std::string readFile(const fs::path& file) {
  std::ostringstream bytes;
  // A file that cannot be opened gives an empty string, just like an empty file, so a caller who
  // must tell them apart checks first.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

// ---- Elements

std::string Element::get(const std::string& name, const std::string& otherwise) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? otherwise : found->second;
}

bool Element::live() const {
  return std::ranges::any_of(attributes, [](auto& a) { return a.first.starts_with("data-"); });
}

bool Element::holdsLive() const {
  return live() || std::ranges::any_of(children, &Element::holdsLive);
}

std::string Element::openingTag() const {
  std::string out = '<' + tag;
  for (const auto& [name, value] : attributes) {
    // A live element is baked even with display set to none, while a still one keeps the attribute
    // and stays hidden.
    const bool hiddenFromViewersOnly = name == "display" && live();
    // Ids can go: references already point to names made by define, which puts in the id itself.
    if (name != "id" && !name.starts_with("data-") && !hiddenFromViewersOnly)
      out += ' ' + name + "=\"" + escaped(value) + '"';
  }
  return out + '>';
}

std::string Element::markup() const {
  if (tag.empty()) return escaped(text);
  std::string out = openingTag();
  for (const Element& child : children) out += child.markup();
  return out + "</" + tag + '>';
}

// ---- Files

std::string Source::Sheet::where(std::ptrdiff_t offset) const {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
  return path.string() + ':' + std::to_string(std::count(text.begin(), end, '\n') + 1);
}

const Source::Sheet& Source::open(const fs::path& file, const std::string& where) {
  // Spelling a path in one way makes 'a/../b.svg' and 'b.svg' the same sheet, which is then parsed
  // once and stays for the scopes that point to it.
  const fs::path path = fs::absolute(file).lexically_normal();
  if (const auto known = sheets_.find(path); known != sheets_.end()) return known->second;
  if (!fs::is_regular_file(path)) throw Mistake(where, "there is no file " + path.string());

  Sheet& sheet = sheets_[path];
  files_.insert(path);
  sheet.path = path;
  sheet.text = readFile(path);
  const auto parsed =
      sheet.document.load_string(sheet.text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) throw Mistake(sheet.where(parsed.offset), parsed.description());
  for (const auto& found : sheet.document.select_nodes("//*[@id]")) {
    const std::string id = found.node().attribute("id").value();
    if (!sheet.ids.emplace(id, found.node()).second)
      throw Mistake(sheet.where(found.node().offset_debug()), "the id " + id + " is used twice");
  }
  return sheet;
}

Element Source::read(const fs::path& file) {
  const Sheet& sheet = open(file, file.string());
  return expand(sheet.document.document_element(), {&sheet});
}

// The scope is a copy, so parameters set here reach this element and what lies within it, but not
// its neighbours.
Element Source::expand(pugi::xml_node node, Scope scope) {
  Element element{.tag = node.name(), .where = scope.sheet->where(node.offset_debug())};
  const std::string& where = element.where;
  for (const pugi::xml_attribute attribute : node.attributes())
    if (!element.attributes.emplace(attribute.name(), attribute.value()).second)
      throw Mistake(where, std::string(attribute.name()) + " is given twice");

  // Parameters are CSS custom properties. A reference in one holds for the file that sets it.
  std::string style;
  // Parameters are taken out of the style in order, so a later one may refer to an earlier one;
  // the other declarations stay.
  for (const std::string& declaration : split(element.get("style"), ";")) {
    const auto colon = declaration.find(':');
    if (!declaration.starts_with("--") || colon == std::string::npos) {
      style += declaration + ';';
      continue;
    }
    const auto value =
        split(substitute(declaration.substr(colon + 1), scope.parameters, where), "");
    // Targets become full paths now, because the parameter may be used in another file. In
    // /art/door.svg, 'url(#glow)' becomes 'url(/art/door.svg#glow)'.
    scope.parameters[declaration.substr(0, colon)] =
        replaceCalls(value.empty() ? "" : value[0], "url", where, [&](const std::string& target) {
          const fs::path& here = scope.sheet->path;
          return "url(" +
                 (target.starts_with('#') ? here.string() + target
                                          : (here.parent_path() / target).string()) +
                 ')';
        });
  }
  element.attributes.erase("style");
  if (!style.empty()) element.attributes["style"] = style;

  for (auto& [name, value] : element.attributes) {
    value = substitute(value, scope.parameters, where);
    // An href may be a wrapped reference from a parameter; follow unwraps it later, so it must not
    // become a definition here.
    if (name == "href") continue;
    value = replaceCalls(value, "url", where, [&](const std::string& target) {
      return "url(#" + define(target, scope, where) + ')';
    });
  }
  checkVocabulary(element);

  if (element.tag == "use") return include(std::move(element), scope);
  if (element.has("data-sound")) {
    element.attributes["href"] = (scope.sheet->path.parent_path() / element.get("href")).string();
    if (!fs::is_regular_file(element.get("href")))
      throw Mistake(where, "there is no file " + element.get("href"));
    files_.insert(element.get("href"));
  } else if (element.has("href")) {
    element.attributes["href"] = '#' + define(element.get("href"), scope, where);
  }
  // The content of an svg root is taken in the units around it: its viewBox is dropped and scales
  // nothing.
  if (element.tag == "svg") {
    element.tag = "g";
    for (const char* name : {"xmlns", "viewBox", "width", "height"}) element.attributes.erase(name);
  }

  // Definitions are not drawn where they stand; they come in through define when something refers
  // to them.
  static const auto notDrawn = wordsOf(definitionTags);
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element && !notDrawn.contains(child.name()))
      element.children.push_back(expand(child, scope));
    if (child.type() == pugi::node_pcdata && (element.tag == "text" || element.tag == "tspan"))
      element.children.push_back({.text = substitute(child.value(), scope.parameters, where)});
  }
  return element;
}

// A reference is "#id", "file.svg#id" or "file.svg"; from a parameter it comes wrapped in url().
Element Source::follow(std::string reference, Scope scope, const std::string& where) {
  // Each branch has its own copy of the scope, so this counts how deep references are nested, not
  // how many there are.
  if (++scope.depth > deepestInclude) throw Mistake(where, reference + " includes itself");
  reference = replaceCalls(reference, "url", where, std::identity());
  const auto hash = reference.find('#');
  if (hash != 0)
    scope.sheet = &open(scope.sheet->path.parent_path() / reference.substr(0, hash), where);
  if (hash == std::string::npos) return expand(scope.sheet->document.document_element(), scope);

  const auto target = scope.sheet->ids.find(reference.substr(hash + 1));
  if (target == scope.sheet->ids.end()) throw Mistake(where, "there is no " + reference);
  return expand(target->second, scope);
}

// The <use> becomes a group around a copy of the piece. What says who it is goes to the piece;
// what says where and when it stands stays on the group.
Element Source::include(Element use, const Scope& scope) {
  const std::string reference = use.get("href");
  use.tag = "g";
  // In SVG, x and y move the piece before its transform applies, so the translation goes last in
  // the list.
  if (use.has("x") || use.has("y"))
    use.attributes["transform"] +=
        " translate(" + use.get("x", "0") + ' ' + use.get("y", "0") + ')';
  for (const char* name : {"href", "x", "y"}) use.attributes.erase(name);
  // The value none leaves an empty group, so a parameter can switch a piece off.
  if (reference == "none") return {.tag = "g", .where = use.where};

  Element piece = follow(reference, scope, use.where);
  // This must come before the names move to the piece, after which the group may no longer be live
  // and openingTag would keep the attribute.
  if (use.live() && use.get("display") == "none") use.attributes.erase("display");
  if (use.has("data-symbol")) piece.where = use.where;
  // What is given on the use wins over the piece's own value.
  for (const char* name :
       {"id", "data-symbol", "data-name", "data-button", "data-length", "data-stop", "data-play"})
    if (auto moved = use.attributes.extract(name)) piece.attributes[name] = moved.mapped();
  use.children.push_back(std::move(piece));
  return use;
}

// Definitions are named after their content, so files never clash and equal art bakes once.
std::string Source::define(const std::string& reference, const Scope& scope,
                           const std::string& where) {
  static const auto definable = wordsOf(definitionTags);
  Element definition = follow(reference, scope, where);
  if (!definable.contains(definition.tag))
    throw Mistake(where, reference + " is a <" + definition.tag + ">, which cannot be used so");
  if (definition.tag ==
      "clipPath") // It may hold shapes only, so the groups that <use> made must go.
    for (Element& child : definition.children) {
      if (child.tag != "g") continue;
      if (child.children.size() != 1 || child.children[0].tag == "g")
        throw Mistake(child.where, "a <clipPath> cannot hold a group");
      // The shape is copied out first, because it lives inside the child that it replaces. Of the
      // group only the transform survives, in front of the shape's own.
      Element shape = child.children[0];
      shape.attributes["transform"] =
          child.get("transform") + ' ' + shape.get("transform", "scale(1)");
      child = shape;
    }

  std::string markup = definition.markup();
  // Taken before the id goes in, as the name depends on the content alone. Mentions of other
  // definitions are part of that content and already carry content names.
  std::string id = std::string(definitionPrefix) + fingerprint(markup);
  definitions_[id] = markup.insert(1 + definition.tag.size(), " id=\"" + id + '"');
  return id;
}

std::string Source::definitionsFor(const std::string& markup) const {
  const std::string mention = '#' + std::string(definitionPrefix);
  const std::size_t idLength = definitionPrefix.size() + fingerprint("").size();
  std::set<std::string> seen;
  std::string all = markup;
  // The text grows while it is searched, so definitions mentioned by other definitions are found
  // as well. The seen set lets each one in once and so ends any circle.
  for (std::size_t at = 0; (at = all.find(mention, at)) != std::string::npos; ++at)
    if (const std::string id = all.substr(at + 1, idLength);
        definitions_.contains(id) && seen.insert(id).second)
      all += definitions_.at(id);
  return all.substr(markup.size());
}

} // namespace doors::bake
