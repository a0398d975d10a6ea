/*
 * Turns indented source files into trees of statements and carries out the definitions, loops,
 * conditions and substitutions in them. readOutlines parses every file and takes out its
 * definitions before it expands the first one, so a file can include what a later file defines.
 * The Expander then walks the raw trees and writes its results into new ones; the raw definitions
 * stay as they are, so each include can expand them with other values. Scopes live on the stack of
 * the recursive calls and point outwards, ending at the globals.
 */
#include "tools/content/source/Outline.h"

#include <map>
#include <sstream>

#include <fmt/format.h>

#include "tools/content/source/Arguments.h"
#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

using Statements = std::vector<Statement>;

// With this many includes active, a further one fails. That ends a definition that includes
// itself, directly or through others.
constexpr int kMaxIncludeDepth = 32;

// `open` holds the last line and its ancestors, with indents that grow strictly. Indents of 0, 4
// and 2 make both later lines children of the first, since the 2 closes the 4.
Statements parse(const SourceFile& file) {
  struct OpenBlock {
    size_t indent;
    Statement* statement;
  };
  Statements top;
  std::vector<OpenBlock> open;
  std::istringstream lines(file.text);
  Location where{file.path};
  for (std::string line; std::getline(lines, line);) {
    ++where.line;
    const std::string_view text = trimmed(line);
    // The line is already counted here, so skipped lines don't shift the numbers in messages.
    if (text.empty() || text.starts_with('#')) continue;
    const size_t indent = line.find_first_not_of(' ');
    if (line[indent] == '\t') throw SourceError(where, "indent with blanks, not tabs");
    while (!open.empty() && open.back().indent >= indent) open.pop_back();
    // Growing `siblings` may move its elements. No pointer in `open` is hurt, because the entries
    // at this depth or below it have just been popped.
    Statements& siblings = open.empty() ? top : open.back().statement->children;
    siblings.push_back({where, std::string(text), {}});
    open.push_back({indent, &siblings.back()});
  }
  return top;
}

class Expander {
 public:
  /// Takes the definitions out of a file's statements.
  void collectDefinitions(Statements& statements) {
    const auto isDefinition = [](const Statement& line) { return line.keyword() == "define"; };
    for (const Statement& statement : statements) {
      if (!isDefinition(statement)) continue;
      const std::string name = Arguments(statement).word("a name");
      // The map serves all files, so a name that two files define is an error too. emplace leaves
      // the first definition in place, and the message can point to it.
      const auto [earlier, isNew] = definitions_.emplace(name, statement);
      if (!isNew) throw alreadyDefined(name, statement.where, earlier->second.where);
    }
    std::erase_if(statements, isDefinition);
  }

  // Each block gets one scope of its own: a `let` holds for the later lines of its block and for
  // what is nested in them, and ends with the block.
  void expand(const Statements& block, const Scope& outer, Statements& out) {
    Scope scope(&outer);
    for (const Statement& source : block) {
      // Substitution comes before the keyword is read, so a `$name` can also supply the keyword.
      Statement line = substituted(source, scope);
      const std::string keyword = line.keyword();
      if (keyword == "let") {
        let(line, scope);
      } else if (keyword == "if") {
        // The children go straight into `out`, at the level of the `if` itself, which leaves no
        // statement behind.
        if (isTrue(line.rest())) expand(source.children, scope, out);
      } else if (keyword == "repeat") {
        repeat(line, source.children, scope, out);
      } else if (keyword == "include") {
        // The arguments may go on in the lines below.
        for (const Statement& more : source.children) {
          line.text += " " + substituted(more, scope).text;
        }
        include(line, scope, out);
      } else {
        expand(source.children, scope, line.children);
        out.push_back(std::move(line));
      }
    }
  }

 private:
  Statement substituted(const Statement& source, const Scope& scope) const {
    Location where = source.where;
    // The front is the outermost include, so a message from nested definitions names the line that
    // started the chain.
    if (!includes_.empty()) where.includedFrom = includes_.front().text();
    return {where, scope.substitute(source.text, where), {}};
  }

  static void let(const Statement& line, Scope& scope) {
    Arguments arguments(line);
    // The line was substituted as a whole beforehand, so a value that uses a name set on the same
    // line gets its earlier value.
    for (const auto& [name, value] : arguments.takeOptions()) scope.set(name, value);
    arguments.finish();
  }

  void repeat(const Statement& line, const Statements& body, const Scope& outer, Statements& out) {
    Arguments arguments(line);
    const int count = arguments.integer("a count");
    const std::string counter = arguments.optionalWord().value_or("i");
    const double first = arguments.numberOption("from", 0);
    arguments.finish();
    // A count of 3 with `from` 2 runs the body with 2, 3 and 4. A count of 0 or less adds nothing.
    for (int i = 0; i < count; ++i) {
      Scope scope(&outer);
      scope.set(counter, formatNumber(first + i));
      expand(body, scope, out);
    }
  }

  void include(const Statement& line, const Scope& outer, Statements& out) {
    Arguments arguments(line);
    const std::string name = arguments.word("a name");
    const auto found = definitions_.find(name);
    if (found == definitions_.end()) arguments.fail(fmt::format("'{}' is not defined", name));
    if (includes_.size() == kMaxIncludeDepth) {
      arguments.fail(fmt::format("'{}' includes itself", name));
    }
    const Statement& definition = found->second;

    // The parent is the scope of the including line, so the body also sees the names that are
    // known there.
    Scope scope(&outer);
    Arguments parameters(definition);
    parameters.word("a name");
    while (const auto required = parameters.optionalWord()) {
      scope.set(*required, arguments.requiredOption(*required));
    }
    for (const auto& [parameter, fallback] : parameters.takeOptions()) {
      const auto given = arguments.option(parameter);
      // A default is substituted only now, so it can use the required parameters set above.
      scope.set(parameter, given ? *given : scope.substitute(fallback, definition.where));
    }
    arguments.finish();

    includes_.push_back(line.where);
    expand(definition.children, scope, out);
    includes_.pop_back();
  }

  // Unsubstituted. Must not change during expansion, as include keeps a reference into it.
  std::map<std::string, Statement> definitions_;
  std::vector<Location> includes_;
};

}  // namespace

std::string Statement::keyword() const {
  return text.substr(0, text.find(' '));
}

std::string Statement::rest() const {
  return std::string(trimmed(std::string_view(text).substr(keyword().size())));
}

// The braces keep the nesting apart: "a" with "b" below it gives "a{b{}}", while two lines side by
// side give "a{}" and "b{}".
std::string Statement::fullText() const {
  std::string all = text + "{";
  for (const Statement& child : children) all += child.fullText();
  return all + "}";
}

std::vector<Outline> readOutlines(const std::vector<SourceFile>& files, const Scope& globals) {
  Expander expander;
  std::vector<Outline> outlines;
  for (const SourceFile& file : files) {
    outlines.push_back({file.name, parse(file)});
    expander.collectDefinitions(outlines.back().statements);
  }
  for (Outline& outline : outlines) {
    Statements expanded;
    // Every file starts again from the globals, so a top-level `let` doesn't reach other files.
    expander.expand(outline.statements, globals, expanded);
    outline.statements = std::move(expanded);
  }
  return outlines;
}

}  // namespace pelor::content
