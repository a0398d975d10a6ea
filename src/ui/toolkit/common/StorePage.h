#pragma once

#include <string>

namespace pelor::StorePage {

/// Opens the game's page in the app store (`page`, from the setting STORE_PAGE) in the player's
/// browser, for the quests whose goal is that visit. Gives false, having told the player, when
/// there is no page to open or the desktop refuses it, so that such a quest is not claimed. The
/// desktop's opener may still give up later, when no browser takes the page: the player then
/// hears so too.
bool open(const std::string& page);

}  // namespace pelor::StorePage
