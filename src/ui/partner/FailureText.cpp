/*
 * Builds a text key from a request name and a result code, and shows a message only when that key
 * has a text.
 */
#include "ui/partner/FailureText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {

void showFailure(std::string_view request, int result) {
  // A request "Foo" with code -3 or 3 gives "Foo_neg_3". Widening to 64 bits first keeps the
  // absolute value of the lowest int representable.
  const std::string key =
      std::string(request) + "_neg_" + std::to_string(std::llabs(std::int64_t{result}));
  if (const std::string text = Lang::textByName(key); !text.empty())
    Global::windowMgr()->showMsg(text);
}

}  // namespace pelor::ui::partner
