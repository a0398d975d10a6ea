/*
 * Looks up the update screen's few texts by channel in a table built into the program.
 */
#include "app/StartTexts.h"

#include <algorithm>
#include <iterator>

namespace pelor {
namespace {

constexpr StartTexts startTexts[] = {{"ru", "Версия:", "Соединение:"},
                                     {"de", "aktuelle Version:", "Login-Probleme"},
                                     {"en", "Current Version: ", "Connect problem"},
                                     {"fr", "Version:", "Problème de connexion"},
                                     {"cn", "当前版本", "连接问题"},
                                     {"zh", "当前版本", "连接问题"}};

}  // namespace

StartTexts startTextsFor(std::string_view channel) {
  const auto found = std::ranges::find(startTexts, channel, &StartTexts::channel);
  // "fr" matches its row; an unlisted "it" searches again as "en". That row must stay, or the call
  // would repeat itself without end.
  return found != std::end(startTexts) ? *found : startTextsFor("en");
}

}  // namespace pelor
