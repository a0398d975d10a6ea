/*
 * Passes a non-empty page to the browser opener, and answers an empty one itself with a message
 * and false.
 */
#include "ui/toolkit/common/StorePage.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/toolkit/common/WebPage.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::StorePage {

bool open(const std::string& page) {
  if (!page.empty()) return WebPage::open(page);
  if (const auto windows = Global::windowMgr()) windows->showMsg(Lang::BrowserNotOpened());
  return false;
}

}  // namespace pelor::StorePage
