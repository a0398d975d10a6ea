/*
 * Converts XML text into a tree of plain Elements through pugixml, and writes such a tree back as
 * text. Offsets in the source are turned into line numbers on the way in, so that errors, here or
 * in later steps, can point at a line. The pugixml document is dropped after parsing, since the
 * tree holds its own strings.
 */
#include "tools/content/art/Element.h"

#include <algorithm>

#include <pugixml.hpp>

namespace pelor::content {
namespace {

// Keeps the offsets of the newlines in ascending order, which the binary search in locate() relies
// on.
class LineTable {
 public:
  explicit LineTable(const SourceFile& file) : path_(file.path) {
    for (size_t i = 0; (i = file.text.find('\n', i)) != std::string::npos; ++i) {
      lineEnds_.push_back(static_cast<ptrdiff_t>(i));
    }
  }

  Location locate(ptrdiff_t offset) const {
    const auto linesBefore = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin();
    return {path_, static_cast<int>(linesBefore) + 1};
  }

 private:
  std::string path_;
  std::vector<ptrdiff_t> lineEnds_;
};

Element convert(const pugi::xml_node& node, const LineTable& lines) {
  Element element{
      .name = node.name(), .text = node.value(), .where = lines.locate(node.offset_debug())};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    // pugixml accepts repeated attributes. Refusing them here means that a lookup by key has one
    // possible answer in a parsed element.
    if (element.attribute(attribute.name())) {
      throw SourceError(element.where, "'" + std::string(attribute.name()) + "' is given twice");
    }
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node) element.children.push_back(convert(child, lines));
  return element;
}

void appendEscaped(std::string& out, std::string_view text) {
  // One set of characters serves both text and attribute values, which is why the quote is
  // included. Each becomes a numeric reference: '&' turns into 38, '<' into 60.
  for (size_t special; (special = text.find_first_of("&<\"")) != std::string_view::npos;) {
    out += text.substr(0, special);
    out += "&#" + std::to_string(text[special]) + ";";
    text.remove_prefix(special + 1);
  }
  out += text;
}

void appendXml(std::string& out, const Element& element) {
  if (element.isText()) return appendEscaped(out, element.text);
  out += "<" + element.name;
  for (const auto& [key, value] : element.attributes) {
    out += " " + key + "=\"";
    appendEscaped(out, value);
    out += '"';
  }
  out += '>';
  for (const Element& child : element.children) appendXml(out, child);
  // Written even for an element without children, so there is one form for all.
  out += "</" + element.name + ">";
}

}  // namespace

Element Element::parse(const SourceFile& file) {
  const LineTable lines(file);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(file.text.data(), file.text.size());
  if (!result) throw SourceError(lines.locate(result.offset), result.description());
  return convert(document.document_element(), lines);
}

std::optional<std::string> Element::attribute(std::string_view key) const {
  for (const auto& [candidate, value] : attributes) {
    if (candidate == key) return value;
  }
  return std::nullopt;
}

std::optional<std::string> Element::take(std::string_view key) {
  // A copy, so it outlives the erasing in the next line; if the key is absent, nothing is erased
  // and the result is empty.
  std::optional<std::string> value = attribute(key);
  std::erase_if(attributes, [key](const auto& entry) { return entry.first == key; });
  return value;
}

std::string Element::toXml() const {
  std::string xml;
  appendXml(xml, *this);
  return xml;
}

}  // namespace pelor::content
