/*
 * Rewrites an element tree that uses templates, let, repeat, slot and if into plain SVG elements.
 * The recursion runs through expand: it substitutes values, then handles a control element, fills
 * in a template through call and fillIn, or passes on an element that librsvg can draw. The stack
 * calls_ holds the template calls in progress, for slot content and for the place named in errors.
 * A template has to be defined, here or in the shared expander, before an element that uses it is
 * expanded.
 */
#include "tools/content/art/SvgExpander.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

// Recursion is detected by depth alone, so templates properly nested deeper than this are refused
// too.
constexpr size_t kMaxCallDepth = 32;

/// librsvg silently skips any other element, and with it a misspelt template or a whole filter.
bool isDrawable(const std::string& name) {
  static const std::vector<std::string> kNames = splitWords(
      "svg g defs symbol use style title desc path rect circle ellipse line polyline polygon text "
      "tspan image emoji linearGradient radialGradient stop pattern clipPath mask marker filter "
      "feBlend feColorMatrix feComponentTransfer feComposite feConvolveMatrix feDiffuseLighting "
      "feDisplacementMap feDistantLight feFlood feFuncA feFuncB feFuncG feFuncR feGaussianBlur "
      "feImage feMerge feMergeNode feMorphology feOffset fePointLight feSpecularLighting "
      "feSpotLight feTile feTurbulence");
  return std::ranges::find(kNames, name) != kNames.end();
}

void refuseLeftovers(const Element& element) {
  if (element.attributes.empty()) return;
  throw SourceError(element.where, fmt::format("<{}> has no attribute '{}'", element.name,
                                               element.attributes.front().first));
}

/// One set of arguments for each row of a table whose first row names the parameters.
std::vector<Element> rowsOf(const Element& table, const Element& common) {
  std::vector<Element> rows;
  std::vector<std::string> header;
  Location where = table.where;
  for (const std::string& line : split(table.text, '\n')) {
    if (header.empty() && !line.empty()) {
      header = splitCells(line);
    } else if (!line.empty()) {
      const std::vector<std::string> cells = splitCells(line);
      if (cells.size() > header.size()) throw SourceError(where, "more cells than columns");
      Element& row = rows.emplace_back(common);
      row.where = where;
      for (size_t i = 0; i < cells.size(); ++i) {
        // An empty cell keeps the value from the call itself; a filled one replaces it, hence the
        // take before the append. With a header of x and y, a row of 3 and 4 gives the call's
        // other attributes plus x=3 and y=4.
        if (cells[i].empty()) continue;
        row.take(header[i]);
        row.attributes.emplace_back(header[i], cells[i]);
      }
    }
    // Blank lines count too, so that errors name the right line.
    ++where.line;
  }
  return rows;
}

}  // namespace

std::vector<Element> SvgExpander::expandChildren(const Element& parent, Scope& scope) {
  std::vector<Element> children;
  // Works on the caller's scope itself, so values set at this level stay there after the return;
  // expandInto takes its scope by value instead.
  for (const Element& child : parent.children) expand(child, scope, children);
  return children;
}

void SvgExpander::expandInto(const Element& parent, Scope scope, std::vector<Element>& out) {
  for (const Element& child : parent.children) expand(child, scope, out);
}

void SvgExpander::expand(const Element& source, Scope& scope, std::vector<Element>& out) {
  // Stored unexpanded, because its values are substituted anew at each call.
  if (source.name == "template") return define(source);

  Element element{.name = source.name, .where = source.where};
  if (!calls_.empty()) element.where.includedFrom = calls_.front().where.text();
  element.text = scope.substitute(source.text, element.where);
  for (const auto& [key, value] : source.attributes) {
    std::string result = scope.substitute(value, element.where);
    // Attributes are handled in order, so on a let element an if governs just those after it.
    if (key == "if") {
      if (!isTrue(result)) return;
    } else if (source.name == "let") {
      scope.set(key, std::move(result));
    } else {
      element.attributes.emplace_back(key, std::move(result));
    }
  }

  if (source.name == "let") return;
  // Returns before the children are expanded below, since the body has to be expanded anew in each
  // round.
  if (source.name == "repeat") return repeat(std::move(element), source, scope, out);
  if (source.name == "slot" && !calls_.empty()) {
    // This content was already expanded in the scope of the caller, so it is copied as it is.
    std::ranges::copy(calls_.back().slotContent, std::back_inserter(out));
    return;
  }
  // Precedes the call, so that a slot among these children still means the template around them
  // and not the one being called.
  expandInto(source, Scope(&scope), element.children);
  if (const Element* pattern = findTemplate(source.name)) {
    call(*pattern, element, scope, out);
  } else if (element.isText() || isDrawable(element.name)) {
    out.push_back(std::move(element));
  } else {
    throw SourceError(element.where,
                      fmt::format("<{}> is no template, and librsvg cannot draw it", source.name));
  }
}

void SvgExpander::define(const Element& source) {
  Element pattern = source;
  // Once the name is taken out, the attributes left are the parameters with their defaults.
  const std::string name = pattern.take("name").value_or("");
  if (name.empty() || isDrawable(name)) {
    throw SourceError(source.where, "a template needs a name that no SVG element has");
  }
  const auto [first, isNew] = templates_.emplace(name, std::move(pattern));
  if (!isNew) throw alreadyDefined(name, source.where, first->second.where);
}

void SvgExpander::repeat(Element header, const Element& body, const Scope& scope,
                         std::vector<Element>& out) {
  const int count = parseInteger(header.take("count").value_or(""), header.where);
  const double first = parseNumber(header.take("from").value_or("0"), header.where);
  const std::string counter = header.take("as").value_or("i");
  refuseLeftovers(header);
  // A start of 5 with a count of 3 gives 5, 6 and 7; a count of 0 or less gives nothing.
  for (int i = 0; i < count; ++i) {
    Scope round(&scope);
    round.set(counter, formatNumber(first + i));
    expandInto(body, std::move(round), out);
  }
}

void SvgExpander::call(const Element& pattern, const Element& use, const Scope& scope,
                       std::vector<Element>& out) {
  if (calls_.size() == kMaxCallDepth) throw SourceError(use.where, "the template uses itself");
  const Element common{.name = use.name, .attributes = use.attributes, .where = use.where};
  std::vector<Element> rows = {common};
  std::vector<Element> slotContent;
  for (const Element& child : use.children) {
    if (child.isText()) {
      rows = rowsOf(child, common);
    } else {
      slotContent.push_back(child);
    }
  }
  for (Element& row : rows) {
    // Pushed for each row, so that an error inside the template names the line of the row that
    // caused it.
    calls_.push_back({row.where, slotContent});
    fillIn(pattern, std::move(row), scope, out);
    calls_.pop_back();
  }
}

void SvgExpander::fillIn(const Element& pattern, Element arguments, const Scope& outer,
                         std::vector<Element>& out) {
  Scope scope(&outer);
  for (const auto& [parameter, fallback] : pattern.attributes) {
    const auto given = arguments.take(parameter);
    // Defaults are substituted in the scope being filled, so one can use the parameters listed
    // before it.
    scope.set(parameter, given ? *given : scope.substitute(fallback, pattern.where));
  }
  Element group{.name = "g", .where = arguments.where};
  for (const char* key : {"id", "pivot", "transform", "opacity", "filter", "clip-path"}) {
    if (const auto value = arguments.take(key)) group.attributes.emplace_back(key, *value);
  }
  refuseLeftovers(arguments);
  // Without such attributes the content goes straight into the output; with one, such as an
  // opacity, it is wrapped in a single group.
  if (group.attributes.empty()) return expandInto(pattern, std::move(scope), out);
  expandInto(pattern, std::move(scope), group.children);
  out.push_back(std::move(group));
}

const Element* SvgExpander::findTemplate(const std::string& name) const {
  // A file's own template hides a shared one of the same name; define looks for duplicates in its
  // own map alone.
  if (const auto found = templates_.find(name); found != templates_.end()) return &found->second;
  return shared_ ? shared_->findTemplate(name) : nullptr;
}

}  // namespace pelor::content
