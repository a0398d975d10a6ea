/*
 * Builds the messages of source errors, which all begin with the place of the mistake.
 */
#include "tools/content/source/SourceError.h"

namespace pelor::content {
namespace {

std::string describe(const Location& where, const std::string& problem) {
  std::string message = where.text() + ": " + problem;
  if (!where.includedFrom.empty()) message += " (included from " + where.includedFrom + ")";
  return message;
}

}  // namespace

std::string Location::text() const {
  return file + ":" + std::to_string(line);
}

SourceError::SourceError(const Location& where, const std::string& problem)
    : std::runtime_error(describe(where, problem)) {}

SourceError alreadyDefined(const std::string& name, const Location& where, const Location& first) {
  return {where, "'" + name + "' is already defined at " + first.text()};
}

}  // namespace pelor::content
