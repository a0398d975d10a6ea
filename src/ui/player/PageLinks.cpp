/*
 * Builds web addresses from the channel id and the service settings, and opens them. An empty
 * string means that there is no page: a missing analyze object, an empty setting or a channel
 * outside the forum's table leads to one, and open then does nothing.
 */
#include "ui/player/PageLinks.h"

#include <map>

#include "game/data/Global.h"
#include "game/services/Analyze.h"
#include "game/services/ServiceSettings.h"
#include "ui/toolkit/common/WebPage.h"

namespace pelor::ui::player::PageLinks {
namespace {

std::string channel() {
  const auto analyze = Global::analyze();
  return analyze ? analyze->channelId : "";
}

// Without a browser the player hears so, at once or when the desktop's opener gives up.
void open(const std::string& address) {
  if (!address.empty()) WebPage::open(address);
}

}  // namespace

std::string forumAddress() {
  static const std::map<std::string, std::string, std::less<>> paths = {
      {"fr", "/fr"}, {"de", "/de"}, {"en", "/uk"}, {"ru", "/ru"}};
  const std::string base = ServiceSettings::current().key("FORUM_ADDRESS");
  const auto path = paths.find(channel());
  if (base.empty() || path == paths.end()) return "";
  // Channel "en" gives the base followed by "/uk", so the path is not simply the channel's name.
  return base + path->second;
}

void openForum() {
  open(forumAddress());
}

std::string socialPageAddress() {
  const std::string edition = channel();
  // For "de" the key is SOCIAL_PAGE_de. The check for an empty edition keeps a bare SOCIAL_PAGE_
  // from being looked up.
  return edition.empty() ? "" : ServiceSettings::current().key("SOCIAL_PAGE_" + edition);
}

void openSocialPage() {
  open(socialPageAddress());
}

}  // namespace pelor::ui::player::PageLinks
