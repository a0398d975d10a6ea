#pragma once

#include <string>
#include <vector>

#include "tools/content/source/Scope.h"
#include "tools/content/source/SourceFolder.h"

namespace pelor::content {

/// One line of an outline, with the lines that are indented below it.
struct Statement {
  Location where;
  std::string text;
  std::vector<Statement> children;

  /// The first word.
  std::string keyword() const;
  /// What follows the first word.
  std::string rest() const;
  /// The text of this line and of all below it.
  std::string fullText() const;
};

/// The top-level statements of one file.
struct Outline {
  std::filesystem::path name;
  std::vector<Statement> statements;
};

/// Reads the indented text format that animations, sheets and sounds share, and carries out its
/// `let`, `if`, `repeat`, `define`, `include` and `$` substitutions. A definition is known in all
/// the files. Throws a SourceError.
std::vector<Outline> readOutlines(const std::vector<SourceFile>& files, const Scope& globals);

}  // namespace pelor::content
