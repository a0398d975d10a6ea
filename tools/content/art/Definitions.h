#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content/art/Element.h"

namespace pelor::content {

/// The elements of a file that its pictures may refer to by id, and its style sheets.
class Definitions {
 public:
  /// What `shared` defines is known as well; it must outlive this object.
  explicit Definitions(const Definitions* shared = nullptr) : shared_(shared) {}

  /// Adds a style sheet or an element with an id. Throws a SourceError if the id is taken.
  void add(const Element& element);

  /// Plain SVG for the content of `picture`, with just those definitions that it needs, so that a
  /// change to any other leaves the text as it is. Turns `<emoji>` into an image and gradient
  /// shorthands into gradients. Throws a SourceError for a reference to an unknown id.
  std::string compose(const Element& picture) const;

 private:
  class Composer;

  const Element* find(const std::string& id) const;

  const Definitions* shared_;
  std::map<std::string, Element> byId_;
  std::vector<Element> styles_;
};

}  // namespace pelor::content
