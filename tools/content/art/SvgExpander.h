#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content/art/Element.h"
#include "tools/content/source/Scope.h"

namespace pelor::content {

/// Carries out what our picture files add to SVG: `$` substitutions, `if`, `<let>`, `<repeat>`
/// and templates. Every failure is a SourceError.
class SvgExpander {
 public:
  /// The templates of `shared` are known as well; it must outlive this expander.
  explicit SvgExpander(const SvgExpander* shared = nullptr) : shared_(shared) {}

  /// The children of `parent`, expanded. Its `<let>` elements write to `scope`, and its templates
  /// stay known to this expander.
  std::vector<Element> expandChildren(const Element& parent, Scope& scope);

 private:
  /// A template that is being filled in.
  struct Call {
    Location where;
    std::vector<Element> slotContent;
  };

  void expand(const Element& source, Scope& scope, std::vector<Element>& out);
  void expandInto(const Element& parent, Scope scope, std::vector<Element>& out);
  void define(const Element& source);
  void repeat(Element header, const Element& body, const Scope& scope, std::vector<Element>& out);
  void call(const Element& pattern, const Element& use, const Scope& scope,
            std::vector<Element>& out);
  void fillIn(const Element& pattern, Element arguments, const Scope& outer,
              std::vector<Element>& out);
  const Element* findTemplate(const std::string& name) const;

  const SvgExpander* shared_;
  std::map<std::string, Element> templates_;
  std::vector<Call> calls_;
};

}  // namespace pelor::content
