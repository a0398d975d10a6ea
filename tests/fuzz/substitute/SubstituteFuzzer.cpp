// Fills placeholders and sheet references. The input is a format and its arguments, separated by
// NUL bytes, and as a whole also a free text of the server. No result may pass the limit, nor grow
// faster than its format times its longest argument; arguments without braces give the same text
// as the old substitution, one argument after the other; and pushed arguments add no markup, no
// token and no bar to the format.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "tests/support/data/TestEnvironment.h"
#include "tests/support/data/TestSheets.h"

namespace pelor::test {
namespace {

constexpr std::size_t maxArguments = 32;
/// Beyond this the old substitution takes too long to serve as a reference.
constexpr std::size_t maxReferenceWork = 1 << 20;

void check(bool holds) {
  if (!holds) std::abort();
}

void installSheets() {
  static TestEnvironment environment;
  static TestSheets sheets;
  std::string accents;
  for (int i = 0; i < 1000; ++i) accents += "\u00e9";
  sheets.add<SheetItemData>({{.ID = 1, .Name = "Sword"},
                             {.ID = 2, .Name = "{0}{0}{1}{1}|f|{0}"},
                             {.ID = 3, .Name = accents}});
  environment.setChannelId("de");
}

bool isPlain(std::string_view argument) {
  return !argument.empty() && argument.find_first_of("{}0123456789") == argument.npos &&
         argument.find("Sheet") == argument.npos;
}

/// How substitution used to work, and still does where no argument holds a brace.
std::string oneAfterTheOther(std::string text, const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    text = replaceAll(text, "{" + std::to_string(i) + "}", arguments[i]);
  }
  return text;
}

void checkSubstitute(std::string_view format, const std::vector<std::string>& arguments) {
  const std::string filled = Common::Substitute(format, arguments);
  const std::string pushed = Common::substitutePushed(format, arguments);
  check(filled.size() <= Common::maxSubstitutedBytes);
  check(pushed.size() <= Common::maxSubstitutedBytes);

  std::size_t longest = 0;
  for (const std::string& argument : arguments) {
    longest = std::max(longest, Common::getStringValue(argument).size());
  }
  check(filled.size() <= format.size() + std::ranges::count(format, '{') * longest);

  const bool isReference = std::ranges::all_of(arguments, isPlain);
  if (isReference && format.size() * (longest + 1) <= maxReferenceWork) {
    const std::string expected = oneAfterTheOther(std::string(format), arguments);
    if (expected.size() <= Common::maxSubstitutedBytes) check(filled == expected);
  }

  const bool namesNoSheet = std::ranges::none_of(
      arguments, [](std::string_view argument) { return argument.find("Sheet") != argument.npos; });
  if (namesNoSheet) {
    for (const char special : {'<', '"', '{', '}', '|'}) {
      check(std::ranges::count(pushed, special) <= std::ranges::count(format, special));
    }
  }
  const bool isInert = std::ranges::all_of(arguments, [](std::string_view argument) {
    return argument.find_first_of("<>\"&{}|") == argument.npos;
  });
  if (isInert) check(pushed == filled);
}

void feed(std::string_view input) {
  std::vector<std::string> pieces = split(input, std::string_view("\0", 1));
  const std::string format = pieces.front();
  pieces.erase(pieces.begin());
  if (pieces.size() > maxArguments) pieces.resize(maxArguments);
  checkSubstitute(format, pieces);

  check(Common::replaceString(input).size() <= Common::maxSubstitutedBytes);
  check(Common::getStringValue(input).size() <= Common::maxSubstitutedBytes);
}

}  // namespace
}  // namespace pelor::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = (pelor::test::installSheets(), true);
  (void)installed;
  pelor::test::feed({reinterpret_cast<const char*>(data), size});
  return 0;
}
