#pragma once

#include <stdexcept>
#include <string>

namespace pelor::content {

/// A line of a source file.
struct Location {
  std::string file;
  int line = 0;
  /// The line that included this one, as "file:line"; empty outside a definition.
  std::string includedFrom = {};

  /// "file:line".
  std::string text() const;
};

/// A mistake in the source folder. The message starts with "file:line: ".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Location& where, const std::string& problem);
};

/// The error for a second thing of the same name.
SourceError alreadyDefined(const std::string& name, const Location& where, const Location& first);

}  // namespace pelor::content
