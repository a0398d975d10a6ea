#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/content/source/SourceError.h"
#include "tools/content/source/SourceFolder.h"

namespace pelor::content {

/// An XML element that knows its source line, or, when it has no name, a run of text.
struct Element {
  /// The root element of a file. Throws a SourceError if the file is not well-formed.
  static Element parse(const SourceFile& file);

  bool isText() const { return name.empty(); }
  std::optional<std::string> attribute(std::string_view key) const;
  /// Removes the attribute and gives its value.
  std::optional<std::string> take(std::string_view key);
  std::string toXml() const;

  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes = {};
  std::vector<Element> children = {};
  std::string text = {};
  Location where = {};
};

}  // namespace pelor::content
