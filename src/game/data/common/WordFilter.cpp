#include "game/data/common/WordFilter.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/base/Bytes.h"
#include "engine/base/Strings.h"
#include "engine/base/Trace.h"
#include "engine/base/Utf8.h"

// One pattern for a whole list would pass PCRE2's size limit, and would try every word at every
// position. So plain words that start alike share a pattern, as in "b(?:ore|ad)", which PCRE2 only
// tries where the initial stands. A line that uses pattern syntax stays on its own, where it cannot
// spoil any other.

namespace pelor {
namespace {

constexpr std::string_view syntaxCharacters = "\\^$.|?*+()[]{}";

/// Keeps a compiled pattern well below PCRE2's 64 KB.
constexpr std::size_t maxSourceBytes = 4000;

constexpr std::uint32_t ecmaScriptOptions =
    PCRE2_ALT_BSUX | PCRE2_ALLOW_EMPTY_CLASS | PCRE2_DOLLAR_ENDONLY | PCRE2_MATCH_UNSET_BACKREF;
constexpr std::uint32_t compileOptions =
    PCRE2_UTF | PCRE2_CASELESS | PCRE2_NEVER_BACKSLASH_C | ecmaScriptOptions;

using Code = std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>;
using MatchData = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

/// Byte offsets. The default is no match.
struct Match {
  std::size_t start = std::string_view::npos;
  std::size_t end = 0;

  bool found() const { return start != std::string_view::npos; }
  bool precedes(const Match& other) const {
    return start != other.start ? start < other.start : end > other.end;
  }
};

std::string validUtf8(std::string_view text) {
  return utf8::encode(utf8::decode(text));
}

}  // namespace

class WordFilter::Pattern {
 public:
  explicit Pattern(Code code) : code_(std::move(code)) {
    // Where this fails, as on a device that forbids generated code, the pattern is interpreted.
    pcre2_jit_compile(code_.get(), PCRE2_JIT_COMPLETE);
  }

  /// `text` must be valid UTF-8. A pattern that runs into one of PCRE2's limits finds nothing.
  Match find(std::string_view text, std::size_t from, pcre2_match_data* data) const {
    const int result = pcre2_match(code_.get(), asBytes(text).data(), text.size(), from,
                                   PCRE2_NOTEMPTY | PCRE2_NO_UTF_CHECK, data, nullptr);
    if (result < 0) return {};
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data);
    return offsets[0] < offsets[1] ? Match{offsets[0], offsets[1]} : Match();
  }

 private:
  Code code_;
};

WordFilter::WordFilter(const std::vector<std::string>& lines) {
  std::set<std::string> distinct;
  for (const std::string& line : lines) {
    if (!line.empty()) distinct.insert(validUtf8(line));
  }

  std::map<std::string, std::vector<std::string>> endingsByInitial;
  for (const std::string& line : distinct) {
    if (line.find_first_of(syntaxCharacters) != std::string::npos) {
      add(line);
      continue;
    }
    std::size_t initialSize = 0;
    utf8::next(line, initialSize);
    endingsByInitial[line.substr(0, initialSize)].push_back(line.substr(initialSize));
  }
  for (auto& [initial, endings] : endingsByInitial) addWords(initial, std::move(endings));
}

WordFilter::~WordFilter() = default;

void WordFilter::add(const std::string& source) {
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  Code code(pcre2_compile(asBytes(source).data(), source.size(), compileOptions, &error,
                          &errorOffset, nullptr),
            pcre2_code_free);
  if (code) {
    patterns_.emplace_back(std::move(code));
  } else {
    trace("Skipped a forbidden word that is no valid pattern: {}", source);
  }
}

void WordFilter::addWords(std::string_view initial, std::vector<std::string> endings) {
  // The first alternative that matches wins, so the longest go first.
  std::ranges::sort(endings, std::greater(), [](const std::string& text) { return text.size(); });

  for (auto first = endings.begin(); first != endings.end();) {
    auto last = first + 1;
    std::size_t bytes = first->size();
    while (last != endings.end() && (bytes += last->size() + 1) <= maxSourceBytes) ++last;
    add(fmt::format("{}(?:{})", initial, join({first, last}, "|")));
    first = last;
  }
}

std::string WordFilter::replace(std::string_view original, std::string_view mask) const {
  if (patterns_.empty()) return std::string(original);
  const std::string text = validUtf8(original);
  const MatchData data(pcre2_match_data_create(1, nullptr), pcre2_match_data_free);

  // Each pattern's next match. It is looked for again only once the output has passed its start.
  std::vector<Match> upcoming;
  upcoming.reserve(patterns_.size());
  for (const Pattern& pattern : patterns_) upcoming.push_back(pattern.find(text, 0, data.get()));

  std::string result;
  std::size_t position = 0;
  while (true) {
    const Match match = *std::ranges::min_element(upcoming, &Match::precedes);
    if (!match.found()) return result.append(text, position);
    result.append(text, position, match.start - position).append(mask);
    position = match.end;
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
      if (upcoming[i].start < position) upcoming[i] = patterns_[i].find(text, position, data.get());
    }
  }
}

}  // namespace pelor
