/*
 * Turns a tip kind into a card: one table gives the title, the description and the window to open,
 * and onCreate draws from it and stores the window in arg. The defeat screen reads arg when the
 * card is tapped, so the card itself needs no knowledge of leaving the fight.
 */
#include "ui/combatend/CombatFailWarningPane.h"

#include <string>

#include "assets/res/Res.h"
#include "engine/base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::combatend {
namespace {

// The texts are held as functions, so they are looked up when a card is drawn and not when the
// table is first set up.
struct Tip {
  std::string (*title)();
  std::string (*description)();
  int window;
};

const Tip* tipOf(int type) {
  static const Tip tips[] = {
      {&Lang::Enhance_Star, &Lang::CombatFail_Desc1, WindowIds::WINDOW_GAMEBLEPARTNER},
      {&Lang::Enhance_Hero_Level, &Lang::CombatFail_Desc2, WindowIds::WINDOW_LEVELLAYER},
      {&Lang::Enhance_Skill, &Lang::CombatFail_Desc3, WindowIds::WINDOW_PARTNERLIST},
      {&Lang::Wear_Equipment, &Lang::CombatFail_Desc4, WindowIds::WINDOW_PARTNERLIST},
  };
  // Kinds count from 1, so kind 3 reads tips[2]. Any other kind gives null, which windowOf turns
  // into 0 and onCreate into an error.
  return type >= 1 && type <= 4 ? &tips[type - 1] : nullptr;
}

constexpr double margin = 12;

}  // namespace

int CombatFailWarningPane::windowOf(int type) {
  const Tip* tip = tipOf(type);
  return tip ? tip->window : 0;
}

void CombatFailWarningPane::onCreate() {
  SpriteButton::onCreate();
  const Tip* tip = tipOf(type_);
  // Thrown before arg is set or a child is added, so an unknown kind leaves no half-drawn card.
  if (!tip) throw Error("unknown kind of way to grow stronger");
  arg = tip->window;

  const auto card = Res::getScale9Image("ui/ui", "challenge_level_bg");
  card->place({.width = Width, .height = Height});
  addChild(card);
  const auto plate = Res::getScale9Image("ui/ui", "title_bg");
  plate->place({.x = margin, .y = margin, .width = Width - 2 * margin, .height = 30});
  addChild(plate);
  add<GameLabel>({.x = 0, .y = margin + 6, .width = Width}, tip->title(),
                 LabelStyle{.color = 0xFF3C3C, .size = 16, .align = TextAlign::Center});
  addChild({.x = Width / 2 - 60, .y = 52, .width = 120, .height = 110},
           Res::getImage("combatui/combat_fail_warning" + std::to_string(type_)));
  add<GameLabel>({.x = margin, .y = 172, .width = Width - 2 * margin}, tip->description(),
                 LabelStyle{.color = kWhite, .size = 14, .align = TextAlign::Center, .wrap = true});
}

}  // namespace pelor::ui::combatend
