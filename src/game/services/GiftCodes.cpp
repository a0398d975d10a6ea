/*
 * Checks typed text against a configured code and picks the text for a refused gift code.
 */
#include "game/services/GiftCodes.h"

#include "game/data/Lang.h"
#include "game/services/ServiceSettings.h"

namespace pelor {

bool isGmCode(std::string_view text, std::string_view settingKey) {
  const std::string code = ServiceSettings::current().key(settingKey);
  // An unset setting reads as empty, so without the first test an empty input would match it.
  return !code.empty() && text == code;
}

std::string giftCodeRefusal(int result) {
  switch (result) {
    case -1:
      return Lang::Gift_Bag3();
    case -2:
      return Lang::Gift_Bag4();
    case -3:
      return Lang::Gift_Bag5();
    case -4:
      return Lang::Gift_Bag6();
    case -5:
      return Lang::Gift_Bag7();
    case -6:
      return Lang::Gift_Bag8();
    default:
      return "";
  }
}

}  // namespace pelor
