/*
 * Evaluates the small expression language used in content sources. `Evaluator` is a recursive
 * descent parser: `comparison`, `sum`, `product` and `operand` each call the next, so that
 * operators further down bind tighter. They all consume `rest_` from the left and compute at once,
 * without building a tree. `evaluate` finally gives a numeric result its standard form.
 */
#include "tools/content/source/Expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <random>

#include <fmt/format.h>

#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

using Values = std::vector<std::string>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

bool isNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

Color mix(const Color& from, const Color& to, double share) {
  return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
          std::lerp(from.blue, to.blue, share), std::lerp(from.alpha, to.alpha, share)};
}

/// A fraction in [0, 1) that depends on the arguments alone.
double randomFraction(const Values& arguments) {
  // The texts themselves are the seed, so "1" and "1.0" count as different arguments. The 32
  // random bits are scaled by 2 to the power of -32: 2147483648 becomes 0.5.
  const std::string text = fmt::format("{}", fmt::join(arguments, ","));
  std::seed_seq seed(text.begin(), text.end());
  uint32_t bits = 0;
  seed.generate(&bits, &bits + 1);
  return std::ldexp(bits, -32);
}

/// Evaluates while it parses. Every value is a text, and is read as whatever its use needs.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope, const Location& where)
      : text_(text), rest_(text), scope_(scope), where_(where) {}

  std::string whole() {
    std::string value = comparison();
    // Catches whatever the grammar could not use, such as the second sign in "1 < 2 < 3", since
    // comparisons don't chain.
    if (!trimmed(rest_).empty()) fail("malformed expression");
    return value;
  }

 private:
  std::string comparison() {
    const std::string left = sum();
    // Equality compares texts, while the other two comparisons read both sides as numbers.
    if (take("==")) return left == sum() ? "1" : "0";
    if (take("<")) return number(left) < number(sum()) ? "1" : "0";
    if (take(">")) return number(left) > number(sum()) ? "1" : "0";
    return left;
  }

  std::string sum() {
    // Looping instead of recursing groups from the left: 7 - 2 - 1 is 4.
    for (std::string value = product();;) {
      if (take("+")) {
        value = text(number(value) + number(product()));
      } else if (take("-")) {
        value = text(number(value) - number(product()));
      } else {
        return value;
      }
    }
  }

  std::string product() {
    for (std::string value = operand();;) {
      if (take("*")) {
        value = text(number(value) * number(operand()));
      } else if (take("/")) {
        value = text(number(value) / number(operand()));
      } else if (take("%")) {
        // The result has the sign of the left side: -7 % 3 is -1.
        value = text(std::fmod(number(value), number(operand())));
      } else {
        return value;
      }
    }
  }

  std::string operand() {
    // Applies to a single operand, so it binds tighter than multiplication.
    if (take("-")) return text(-number(operand()));
    if (take("(")) {
      std::string value = comparison();
      expect(")");
      return value;
    }
    if (take("'")) {
      // Blanks inside the quotes are kept, because `takeWhile` doesn't trim.
      std::string value = takeWhile([](char c) { return c != '\''; });
      expect("'");
      return value;
    }
    // The failed calls of `take` above have already removed leading blanks, so the name or literal
    // starts right here.
    if (nameLength(rest_) > 0) return nameOrCall();
    // Numbers and colours such as "0.5" and "#ff0000" stay texts until something needs their
    // value.
    std::string literal =
        takeWhile([](char c) { return isNameCharacter(c) || c == '.' || c == '#'; });
    if (literal.empty()) fail("a value is missing");
    return literal;
  }

  std::string nameOrCall() {
    const std::string name = takeWhile(isNameCharacter);
    // Only a bracket makes a name a function, so a name in the scope may match one of the
    // functions.
    if (!take("(")) {
      if (const std::string* value = scope_.find(name)) return *value;
      throw SourceError(where_, fmt::format("unknown name '{}'", name));
    }
    Values arguments;
    // At least one argument is read, so empty brackets fail with a missing value.
    do arguments.push_back(comparison());
    while (take(","));
    expect(")");
    return call(name, arguments);
  }

  // Matches name and number of arguments together; a known function with the wrong number ends in
  // the same error as an unknown one. Arguments are converted only where a function uses them, so
  // each can be a number, a colour or plain text.
  std::string call(const std::string& name, const Values& arguments) const {
    const auto is = [&](std::string_view function, size_t count) {
      return name == function && arguments.size() == count;
    };
    const auto n = [&](size_t i) { return number(arguments[i]); };
    const auto color = [&](size_t i) { return parseColor(arguments[i], where_); };

    if (is("sin", 1)) return text(std::sin(n(0) * kRadiansPerDegree));
    if (is("cos", 1)) return text(std::cos(n(0) * kRadiansPerDegree));
    if (is("abs", 1)) return text(std::abs(n(0)));
    if (is("floor", 1)) return text(std::floor(n(0)));
    // Halves go up, also below zero: -2.5 becomes -2, where `std::round` would give -3.
    if (is("round", 1)) return text(std::floor(n(0) + 0.5));
    if (is("min", 2)) return text(std::min(n(0), n(1)));
    if (is("max", 2)) return text(std::max(n(0), n(1)));
    if (is("pow", 2)) return text(std::pow(n(0), n(1)));
    // The first argument only varies the result, which lies between the second and the third.
    if (is("rand", 3)) return text(std::lerp(n(1), n(2), randomFraction(arguments)));
    if (is("mix", 3)) return mix(color(0), color(1), n(2)).text();
    if (is("lighter", 2)) return mix(color(0), {1, 1, 1, color(0).alpha}, n(1)).text();
    if (is("darker", 2)) return mix(color(0), {0, 0, 0, color(0).alpha}, n(1)).text();
    if (is("fade", 2)) return Color{color(0).red, color(0).green, color(0).blue, n(1)}.text();
    if (name == "pick" && arguments.size() > 1) {
      const auto choices = static_cast<double>(arguments.size() - 1);
      // The index wraps around and loses its fraction: with three choices, 4 picks the second.
      return arguments[1 + static_cast<size_t>(std::fmod(std::abs(n(0)), choices))];
    }
    fail(fmt::format("no function '{}' takes {} argument(s)", name, arguments.size()));
  }

  // Skips leading blanks even when the token isn't there.
  bool take(std::string_view token) {
    rest_ = trimmed(rest_);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  std::string takeWhile(bool (*belongs)(char)) {
    std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void expect(std::string_view token) {
    if (!take(token)) fail(fmt::format("{} is missing", token));
  }

  double number(const std::string& value) const { return parseNumber(value, where_); }

  std::string text(double value) const {
    if (!std::isfinite(value)) fail("the result is not a number");
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise give a different
    // text and fail an equality test.
    return fmt::format("{}", value + 0.0);
  }

  [[noreturn]] void fail(const std::string& problem) const {
    throw SourceError(where_, fmt::format("{} in '{}'", problem, text_));
  }

  // Kept whole for error messages, while `rest_` shrinks as parsing goes on.
  std::string_view text_;
  std::string_view rest_;
  const Scope& scope_;
  const Location& where_;
};

}  // namespace

std::string evaluate(std::string_view expression, const Scope& scope, const Location& where) {
  const std::string value = Evaluator(expression, scope, where).whole();
  // A bare name gives its text untouched, even one that looks like a number, such as "007".
  if (nameLength(expression) == expression.size()) return value;
  // Results that aren't numbers, such as colours and words, are returned as they are.
  const auto number = tryNumber(value);
  return number ? formatNumber(*number) : value;
}

// Gives 0 for a text that starts with a digit, which is how the parser tells a literal from a
// name.
size_t nameLength(std::string_view text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return 0;
  return static_cast<size_t>(std::ranges::find_if_not(text, isNameCharacter) - text.begin());
}

}  // namespace pelor::content
