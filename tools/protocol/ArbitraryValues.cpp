/*
 * Draws the random values. The larger `fill` overloads first draw a kind of value and then the
 * value itself, so edge cases come far more often than in an even draw. All draws share one
 * generator, so adding, dropping or reordering one changes everything that a seed yields after it.
 * Text and list sizes also heed `smaller_`, which `sendArbitrary` raises when a message came out
 * too large.
 */
#include "tools/protocol/ArbitraryValues.h"

#include <array>
#include <climits>
#include <limits>
#include <string_view>

namespace pelor::server {
namespace {

constexpr auto extremes = std::to_array<int>(
    {INT_MIN, INT_MIN + 1, -65536, -1000, -1, 0, 1, 2, 255, 65535, 65536, INT_MAX - 1, INT_MAX});

/// Pieces that markup, formats, layout and fonts may trip on.
constexpr auto oddPieces =
    std::to_array<std::string_view>({"<",
                                     ">",
                                     "&",
                                     "&amp;",
                                     "<font color='#ff0000'>",
                                     "</font>",
                                     "<br/>",
                                     "[",
                                     "]",
                                     "[img]",
                                     "{",
                                     "}",
                                     "{}",
                                     "{-1}",
                                     "{99999999999}",
                                     "%s",
                                     "%d",
                                     "%%",
                                     "\\",
                                     "\"",
                                     "'",
                                     "\n",
                                     "\r\n",
                                     "\t",
                                     " ",
                                     "  ",
                                     "0",
                                     "-1",
                                     "e\u0301",
                                     "\u0301",
                                     "\u200b",
                                     "\u200f",
                                     "\u202e",
                                     "\ufeff",
                                     "\ufffd",
                                     "\u00a0",
                                     "\u05e9\u05dc\u05d5\u05dd",
                                     "\u0627\u0644\u0639\u0631\u0628\u064a\u0629",
                                     "\u7adc",
                                     "\U0001f409",
                                     "\U0001f44d\U0001f3fd",
                                     "\U0001f468\u200d\U0001f469\u200d\U0001f467",
                                     "W",
                                     "Dawnmere",
                                     "@",
                                     "#",
                                     "|",
                                     "/",
                                     "..",
                                     "../..",
                                     "http://"});

/// Takes the digit out of each `{0}` to `{9}` that the pieces formed: the client's own texts fill
/// those, so a pushed one would read as a text of ours left unfilled.
void breakPlaceholders(std::string& text) {
  // Adding to `at`, rather than subtracting from the size, keeps the test right for texts shorter
  // than two bytes.
  for (std::size_t at = 0; at + 2 < text.size();) {
    const bool isPlaceholder =
        text[at] == '{' && text[at + 2] == '}' && text[at + 1] >= '0' && text[at + 1] <= '9';
    if (isPlaceholder) {
      // `{7}` becomes `{}`, which can't complete another placeholder with its neighbours, so one
      // pass is enough. `{10}` has two digits and stays.
      text.erase(at + 1, 1);
    } else {
      ++at;
    }
  }
}

}  // namespace

void ArbitraryValues::fill(int& value) {
  switch (below(6)) {
    case 0:
      value = extremes[below(extremes.size())];
      return;
    case 1:
      value = static_cast<int>(below(21));
      return;
    case 2:
      value = static_cast<int>(below(20'000));
      return;
    case 3:
      // Draws of 0 to 99,999 become -1 to -100,000, so zero never comes from here.
      value = -static_cast<int>(below(100'000)) - 1;
      return;
    default:
      // Two of the six draws land here. The low 32 bits are taken as they are, so every int can
      // come, negative ones included.
      value = static_cast<int>(static_cast<std::uint32_t>(random_()));
      return;
  }
}

void ArbitraryValues::fill(double& value) {
  // Doubles go as their eight bytes, so every one of them can come.
  using limits = std::numeric_limits<double>;
  static constexpr auto oddDoubles = std::to_array<double>(
      {limits::quiet_NaN(), -limits::quiet_NaN(), limits::infinity(), -limits::infinity(),
       limits::max(), -limits::max(), 1e300, -1e300, 1e19, -1e19, limits::min(),
       limits::denorm_min(), -0.0, 0.0, limits::epsilon()});
  if (chance(0.25)) {
    value = oddDoubles[below(oddDoubles.size())];
    return;
  }
  int whole = 0;
  fill(whole);
  // Dividing by three gives most values a fraction that binary can't hold exactly: 10 becomes
  // 3.333..., while 9 becomes 3.
  value = whole / 3.0;
}

void ArbitraryValues::fill(std::string& text) {
  text.clear();
  // The limit is in bytes: 4000 at level 0, then 20, 10, 5, 2 and 1. Capping the shift at 5 keeps
  // it from reaching 0, which `below` can't take.
  const std::size_t limit = smaller_ > 0 ? 40 >> std::min(smaller_, 5) : 4000;
  switch (below(5)) {
    case 0:
      return;
    case 1:
      for (std::size_t n = below(12) + 1; n > 0; --n) text += static_cast<char>('a' + below(26));
      break;
    case 2:
      // Each round adds two bytes, so at level 0 up to 2000 rounds just fill the limit. At smaller
      // levels the text can reach twice the limit and is cut below.
      for (std::size_t n = below(limit > 40 ? 2000 : limit) + 1; n > 0; --n) text += "Wm";
      break;
    default:
      for (std::size_t n = below(16) + 1; n > 0; --n) text += oddPieces[below(oddPieces.size())];
  }
  if (text.size() > limit) {
    // Never cut inside a character.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    // With a limit of 5 and a four-byte character at bytes 3 to 6, `end` steps back from 5 to 3
    // and the whole character goes.
    text.resize(end);
  }
  // This comes last because separate pieces such as `{`, `0` and `}` can join into a placeholder.
  // It only removes bytes, so the text stays within the limit.
  breakPlaceholders(text);
}

std::uint64_t ArbitraryValues::wide() {
  switch (below(4)) {
    case 0:
      return 0;
    case 1:
      return below(1000);
    case 2:
      // The largest value or the one below it, which read as -1 and -2 when taken as signed.
      return std::numeric_limits<std::uint64_t>::max() - below(2);
    default:
      return random_();
  }
}

std::size_t ArbitraryValues::count() {
  // Level 1 gives no element or one, and from level 2 on every list is empty. The `max` keeps the
  // argument of `below` positive.
  if (smaller_ > 0) return below(std::max(1, 3 - smaller_));
  if (chance(0.3)) return 0;
  // Long lists, of 1 to 300 elements, come only near the top. Deeper down they would multiply with
  // the lists around them.
  if (depth_ < 2 && chance(0.05)) return below(300) + 1;
  return below(depth_ < 2 ? 6 : 3);
}

}  // namespace pelor::server
