#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace pelor::StorePage {

/// Opens the game's page in the app store (`page`, from the setting STORE_PAGE) in the player's
/// browser, for the quests whose goal is that visit, which are claimed only once it has opened:
/// `opened` is called when the desktop has handed the page to a browser. When there is no page,
/// the desktop refuses it or no browser takes it, the player is told that none could open it and
/// `notOpened` is called, at once (and false given) or on a later turn.
bool open(const std::string& page, Callback<void()> opened, Callback<void()> notOpened);

}  // namespace pelor::StorePage
