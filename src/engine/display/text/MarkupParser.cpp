/*
 * Turns markup into styled text in a single pass from left to right. The helpers each cut what
 * they have read off the front of a shared string view, so the view itself is the reading
 * position. `Parser` alternates between plain text, whose character references it resolves, and
 * tags, which change the format for the text that follows. Malformed input falls back to literal
 * text or to the inherited value, so nothing is reported to the caller.
 */
#include "engine/display/text/MarkupParser.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/base/Utf8.h"

namespace pelor {
namespace {

constexpr std::size_t nowhere = std::string_view::npos;
constexpr std::string_view blanks = " \t\r\n";
// Counts the "&" and the ";" as well: "&#x10FFFF;" and "&#1114111;", the highest code point, both
// take exactly ten bytes.
constexpr std::size_t longestReference = 10;
constexpr std::size_t colorDigits = 6;
constexpr double smallestSize = 1;
constexpr double largestSize = 127;

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Setting bit 0x20 lowers an ASCII letter, so "FONT" matches "font". `lowerCase` must consist of
// lower-case letters only, as other characters never match.
bool isName(std::string_view name, std::string_view lowerCase) {
  return std::ranges::equal(name, lowerCase,
                            [](char a, char b) { return isLetter(a) && (a | 0x20) == b; });
}

/// Removes the first `count` bytes of `text`, or all if there are fewer, and returns them.
std::string_view take(std::string_view& text, std::size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

// If only blanks are left, the search yields `npos` and `take` removes them all.
void skipBlanks(std::string_view& text) {
  take(text, text.find_first_not_of(blanks));
}

// All of `digits` must be used up. An empty string, a sign, a stray character or a value beyond 32
// bits gives nothing.
std::optional<std::uint32_t> parseUnsigned(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value, base);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

/// The character that "&`name`;" stands for.
std::optional<char32_t> referencedCharacter(std::string_view name) {
  constexpr std::pair<std::string_view, char32_t> namedCharacters[] = {
      {"lt", U'<'},   {"gt", U'>'},    {"amp", U'&'},
      {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}};
  for (const auto& [known, character] : namedCharacters) {
    if (name == known) return character;
  }
  if (!name.starts_with('#')) return std::nullopt;

  const bool isHex = name.starts_with("#x") || name.starts_with("#X");
  // Zero marks a number that cannot be parsed, which the check below rejects together with a
  // literal "&#0;".
  const std::uint32_t code = parseUnsigned(name.substr(isHex ? 2 : 1), isHex ? 16 : 10).value_or(0);
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code == 0 || code > 0x10FFFF || isSurrogate) return std::nullopt;
  return code;
}

// Resolved characters are not scanned again, so "&amp;lt;" becomes the text "&lt;" and not "<".
std::string resolveReferences(std::string_view text) {
  std::string resolved;
  while (true) {
    resolved += take(text, text.find('&'));
    if (text.empty()) return resolved;

    const std::size_t end = text.substr(0, longestReference).find(';');
    const auto character =
        end == nowhere ? std::nullopt : referencedCharacter(text.substr(1, end - 1));
    if (character) {
      utf8::append(resolved, *character);
      take(text, end + 1);
    } else {
      // An "&" that begins no known reference stays as text. Taking just this byte moves the loop
      // on and lets a reference right after it still be found.
      resolved += take(text, 1);
    }
  }
}

// The views point into the markup and hold only as long as it does. An attribute that is absent
// differs from one with an empty value.
struct Tag {
  std::string_view name;
  bool closes = false;
  std::optional<std::string_view> color;
  std::optional<std::string_view> size;
  std::optional<std::string_view> href;
};

// A quoted value may contain blanks and ">", while a bare one ends at either. The quotes are
// consumed but not returned.
std::string_view readAttributeValue(std::string_view& text) {
  if (text.starts_with('"') || text.starts_with('\'')) {
    const char quote = take(text, 1)[0];
    // Should the closing quote be missing, the tag still ends at its ">".
    const std::size_t end = text.find(quote);
    if (end == nowhere) return take(text, text.find('>'));
    return take(text, end + 1).substr(0, end);
  }
  return take(text, text.find_first_of(" \t\r\n>"));
}

/// Consumes the tag with which `text` begins; nothing comes back if the text ends inside it.
std::optional<Tag> readTag(std::string_view& text) {
  Tag tag;
  tag.closes = text.starts_with("</");
  take(text, tag.closes ? 2 : 1);
  tag.name = take(text, text.find_first_of(" \t\r\n/>"));

  // Each pass takes at least one byte, be it part of a name or the "=", so the loop ends on any
  // input. The slash of "<br/>" is read as an attribute without a value and ignored.
  for (skipBlanks(text); !text.empty() && !text.starts_with('>'); skipBlanks(text)) {
    const std::string_view name = take(text, text.find_first_of(" \t\r\n=>"));
    skipBlanks(text);
    if (!text.starts_with('=')) continue;
    take(text, 1);
    skipBlanks(text);
    const std::string_view value = readAttributeValue(text);
    if (isName(name, "color")) tag.color = value;
    if (isName(name, "size")) tag.size = value;
    if (isName(name, "href")) tag.href = value;
  }
  if (take(text, 1).empty()) return std::nullopt;
  return tag;
}

// Fewer than six digits are read as a plain number, so "#FF" is 0x0000FF, a blue. Anything invalid
// keeps the inherited color.
std::uint32_t parseColor(std::string_view value, std::uint32_t inherited) {
  if (!value.starts_with('#') || value.size() > 1 + colorDigits) return inherited;
  return parseUnsigned(value.substr(1), 16).value_or(inherited);
}

// A sign makes the size relative: with 12 inherited, "+4" gives 16, and "-20" gives -8, which is
// raised to 1. A bare "200" is lowered to 127.
double parseSize(std::string_view value, double inherited) {
  const std::string_view sign = take(value, value.starts_with('+') || value.starts_with('-'));
  const auto number = parseUnsigned(value, 10);
  if (!number) return inherited;

  double size = *number;
  if (!sign.empty()) size = sign == "+" ? inherited + size : inherited - size;
  return std::clamp(size, smallestSize, largestSize);
}

// Holds the format in force while text is appended. `parse` moves the result out, hence it can
// only be called on a temporary, and a parser serves for one text.
class Parser {
 public:
  explicit Parser(const TextFormat& format) : format_(format), isUnderlined_(format.underline) {}

  StyledText parse(std::string_view markup) && {
    while (!markup.empty()) {
      text_.append(resolveReferences(take(markup, markup.find('<'))), format_);
      if (markup.empty()) break;

      // A "<" before anything but a letter or a slash is text, as in "a < b". A lone "<" at the
      // very end counts as a tag that was cut off. When `readTag` yields nothing it has used up
      // the markup, so the loop stops.
      const bool isTag = markup.size() == 1 || markup[1] == '/' || isLetter(markup[1]);
      if (!isTag) {
        text_.append(take(markup, 1), format_);
      } else if (const auto tag = readTag(markup)) {
        apply(*tag);
      }
    }
    closeLink();
    return std::move(text_);
  }

 private:
  // What a closing font tag brings back. Underlining is left out because it is counted separately
  // and may overlap font tags.
  struct OuterFont {
    std::uint32_t color;
    double size;
  };

  struct OpenLink {
    std::size_t begin;
    std::string target;
  };

  void apply(const Tag& tag) {
    if (isName(tag.name, "font")) {
      tag.closes ? closeFont() : openFont(tag);
    } else if (isName(tag.name, "u")) {
      // Stopping at zero keeps a stray closing tag from cancelling a later opening one. An
      // underline set in the base format stays on whatever the tags say.
      openUnderlines_ = std::max(0, openUnderlines_ + (tag.closes ? -1 : 1));
      format_.underline = isUnderlined_ || openUnderlines_ > 0;
    } else if (isName(tag.name, "a")) {
      // Links do not nest: any new "a" tag ends the link that is open, even if it has no href
      // itself.
      closeLink();
      if (!tag.closes && tag.href) link_ = OpenLink{text_.size(), resolveReferences(*tag.href)};
    } else if (isName(tag.name, "br")) {
      text_.append(U'\n', format_);
    }
  }

  void openFont(const Tag& tag) {
    // Saved even when the tag has no attributes, so that each closing tag undoes its own opening
    // tag.
    outerFonts_.push_back({format_.color, format_.size});
    if (tag.color) format_.color = parseColor(*tag.color, format_.color);
    if (tag.size) format_.size = parseSize(*tag.size, format_.size);
  }

  void closeFont() {
    if (outerFonts_.empty()) return;
    format_.color = outerFonts_.back().color;
    format_.size = outerFonts_.back().size;
    outerFonts_.pop_back();
  }

  // Does nothing without an open link, so it can be called for stray closing tags and at the end
  // of the text.
  void closeLink() {
    if (link_) text_.addLink(link_->begin, std::move(link_->target));
    link_.reset();
  }

  StyledText text_;
  TextFormat format_;
  bool isUnderlined_;
  int openUnderlines_ = 0;
  std::vector<OuterFont> outerFonts_;
  std::optional<OpenLink> link_;
};

}  // namespace

StyledText parseMarkup(std::string_view markup, const TextFormat& format) {
  return Parser(format).parse(markup);
}

}  // namespace pelor
