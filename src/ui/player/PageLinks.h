#pragma once

#include <string>
#include <string_view>

namespace pelor::ui::player::PageLinks {

/// The page of the forum for the edition. Nothing opens without the setting FORUM_ADDRESS, or
/// for an edition without a page.
std::string forumAddress();
void openForum();

/// The edition's page on a social network, from the setting SOCIAL_PAGE_ and the edition.
std::string socialPageAddress();
void openSocialPage();

/// Whether the text is the access code to the GM window that the setting PLAYER_CARD_GM_CODE
/// holds. Without the setting no text is.
bool isGmCode(std::string_view text);

}  // namespace pelor::ui::player::PageLinks
