/*
 * Lists the other language editions as buttons and stores the one the player agrees to. onCreate()
 * finds an edition's texts by its area in a fixed table, and a tap goes to offer(), which asks
 * first and writes the setting only on a yes.
 */
#include "ui/login/SwitchEdition.h"

#include <algorithm>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/services/Analyze.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::login {
namespace {

struct EditionTexts {
  std::string_view area;
  std::string (*label)();
  std::string (*question)();
  std::string (*notice)();
};

constexpr EditionTexts knownEditions[] = {
    {"de", Lang::switch_Language1, Lang::switch_Language2, Lang::switch_Language3},
    {"en", Lang::switch_Language4, Lang::switch_Language5, Lang::switch_Language6},
    {"fr", Lang::switch_Language7, Lang::switch_Language8, Lang::switch_Language9},
    {"ru", Lang::switch_Language10, Lang::switch_Language11, Lang::switch_Language12}};

// The answer comes later, so the edition is copied into the callback; the texts can stay a
// reference because they lie in the static table.
void offer(Sprite* asker, const Setting::Edition& edition, const EditionTexts& texts) {
  Global::windowMgr()->confirmMsg(texts.question(), {asker, [edition, &texts](bool agreed) {
                                                       if (!agreed) return;
                                                       Setting::setLanguageShared(edition);
                                                       Global::windowMgr()->confirmPane(
                                                           texts.notice(), {}, "", false);
                                                     }});
}

}  // namespace

void SwitchEdition::onCreate() {
  Sprite::onCreate();
  double y = 0;
  for (const Setting::Edition& edition : editions_) {
    // The step comes before the skip, so an edition without a button leaves its place empty: if
    // the second of three is skipped, the buttons stand at -48 and -144.
    y -= 48;
    const auto texts = std::ranges::find(knownEditions, edition.AreaID, &EditionTexts::area);
    if (texts == std::end(knownEditions) || edition.AreaID == Global::analyze()->channelId)
      continue;
    add<GameButton>({.y = y, .width = 110}, texts->label())->on(Event::Triggered, this, [=, this] {
      offer(this, edition, *texts);
    });
  }
}

}  // namespace pelor::ui::login
