#pragma once

#include <string_view>

namespace pelor {

/// The texts of the update screen, which are needed before the sheets have loaded.
struct StartTexts {
  std::string_view channel;
  const char* versionCaption;
  const char* problemType;
};

/// A channel without texts of its own has the English ones.
StartTexts startTextsFor(std::string_view channel);

}  // namespace pelor
