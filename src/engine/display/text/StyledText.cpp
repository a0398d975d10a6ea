/*
 * Builds up styled text by appending. Each append normalizes line breaks and then extends the runs
 * over the new characters.
 */
#include "engine/display/text/StyledText.h"

#include "engine/base/Utf8.h"

namespace pelor {

// A "\r" at the end of one call and a "\n" at the start of the next make two breaks, as the state
// does not outlast the call.
void StyledText::append(std::string_view text, const TextFormat& format) {
  bool afterReturn = false;
  for (char32_t character : utf8::decode(text)) {
    if (character != U'\n' || !afterReturn) characters_ += character == U'\r' ? U'\n' : character;
    afterReturn = character == U'\r';
  }
  coverNewCharacters(format);
}

void StyledText::append(char32_t character, const TextFormat& format) {
  characters_ += character == U'\r' ? U'\n' : character;
  coverNewCharacters(format);
}

void StyledText::addLink(std::size_t begin, std::string target) {
  if (begin < size()) links_.push_back({begin, size(), std::move(target)});
}

// Keeps the runs gapless and non-empty: an append without characters adds none, and an equal
// format lengthens the last run.
void StyledText::coverNewCharacters(const TextFormat& format) {
  const std::size_t covered = runs_.empty() ? 0 : runs_.back().end;
  if (covered == size()) return;
  if (!runs_.empty() && runs_.back().format == format) {
    runs_.back().end = size();
  } else {
    runs_.push_back({covered, size(), format});
  }
}

}  // namespace pelor
