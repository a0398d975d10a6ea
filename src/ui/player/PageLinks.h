#pragma once

#include <string>

namespace pelor::ui::player::PageLinks {

/// The page of the forum for the edition. Nothing opens without the setting FORUM_ADDRESS, or
/// for an edition without a page.
std::string forumAddress();
void openForum();

/// The edition's page on a social network, from the setting SOCIAL_PAGE_ and the edition.
std::string socialPageAddress();
void openSocialPage();

}  // namespace pelor::ui::player::PageLinks
