// Reads the input as the markup of a label, and checks what comes out: runs that cover the text in
// order, sizes within their bounds, links inside the text. Then escapes the input, as every text of
// another player is escaped, and checks that it shows exactly as written, between tags and inside
// a link's target.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Markup.h"
#include "engine/base/Strings.h"
#include "engine/display/text/MarkupParser.h"

namespace pelor {
namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

const TextFormat label{.size = 14, .color = 0xE5BD7C};

void checkShape(const StyledText& text) {
  std::size_t covered = 0;
  for (const StyledText::Run& run : text.runs()) {
    check(run.begin == covered && run.end > run.begin);
    check(run.format.size >= 1 && run.format.size <= 127 && run.format.color <= 0xFFFFFF);
    covered = run.end;
  }
  check(covered == text.size());
  for (const StyledText::Link& link : text.links()) {
    check(link.begin < link.end && link.end <= text.size());
  }
}

void checkEscaped(std::string_view written) {
  // Chat messages travel with their "<" written as "&#60;", which the helper leaves as it is.
  const std::string shown = replaceAll(written, "&#60;", "<");
  const std::string escaped = escapeMarkup(written);

  const StyledText between = parseMarkup("<u>" + escaped + "</u>", label);
  TextFormat underlined = label;
  underlined.underline = true;
  check(between.characters() == StyledText(shown, underlined).characters());
  check(between.links().empty());
  for (const StyledText::Run& run : between.runs()) check(run.format == underlined);

  const StyledText linked = parseMarkup("<a href=\"" + escaped + "\">x</a>y", label);
  check(linked.characters() == U"xy");
  check(linked.links().size() == 1 && linked.links()[0].target == shown);
  check(linked.links()[0].begin == 0 && linked.links()[0].end == 1);
}

}  // namespace
}  // namespace pelor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  pelor::checkShape(pelor::parseMarkup(input, pelor::label));
  pelor::checkEscaped(input);
  return 0;
}
