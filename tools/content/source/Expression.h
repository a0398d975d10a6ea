#pragma once

#include <string>
#include <string_view>

#include "tools/content/source/Scope.h"

namespace pelor::content {

/// The value of an expression over numbers, colours, 'texts' and the names of `scope`;
/// sample/README.md lists the operators and functions. Throws a SourceError at `where`.
std::string evaluate(std::string_view expression, const Scope& scope, const Location& where);

/// The length of the name that `text` starts with, or 0.
size_t nameLength(std::string_view text);

}  // namespace pelor::content
