/*
 * Tests three separate pieces of the scene's text and overlay code: the layout of a popup's
 * glyphs, the life of a screen flash and the tally of damage by caster. The first two work on a
 * test stage, and the flash also needs its time advanced by hand. The tally needs only a role
 * sheet.
 */
#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/DamageDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/display/TestStage.h"
#include "tests/support/model/TestModel.h"
#include "ui/scene/base/CommonSceneUI.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/scene/text/PopupText.h"

namespace pelor::test {
namespace {

TEST(PopupText, GlyphsOverlapAndThePivotIsTheMiddleOfTheRow) {
  TestStage stage;
  const auto popup = make<PopupText>();
  std::vector<Ref<Image>> images;
  for (const int width : {20, 18, 22})
    images.push_back(make<Image>(solidTexture(width, width, kWhite)));
  // Each glyph starts 5 pixels before the last one ends: 20 - 5 = 15, then 15 + 18 - 5 = 28. The
  // row is 28 + 22 = 50 wide and 22 high, which puts the pivot at (25, 11).
  popup->reset(images, PopupText::Text_Effect_Effect, 10, 20, 2);
  EXPECT_EQ(popup->pivotX(), 25);
  EXPECT_EQ(popup->pivotY(), 11);
  EXPECT_EQ(images[1]->x(), 15);
  EXPECT_EQ(images[2]->x(), 28);
  EXPECT_LT(popup->alpha(), 1);
  EXPECT_GT(popup->alpha(), 0.9999);
}

TEST(CommonSceneUI, AFlashCoversTheViewAndFadesAway) {
  TestStage stage;
  const auto overlay = stage->add<CommonSceneUI>(800, 450);
  overlay->flashScreen();
  ASSERT_EQ(overlay->numChildren(), 1);
  const auto flash = overlay->childAt(0);
  EXPECT_EQ(flash->width(), 800);
  EXPECT_EQ(flash->height(), 450);
  EXPECT_EQ(flash->blendMode(), BlendMode::Add);
  stage.advance(0.5);
  EXPECT_LT(flash->alpha(), 0.5);
  // This brings the total to 1.1 seconds, by which time the overlay must have dropped and released
  // the flash.
  stage.advance(0.6);
  EXPECT_EQ(overlay->numChildren(), 0);
  EXPECT_TRUE(flash->isDisposed());
}

TEST(DamageValueBase, CreditsLossesToTheirRegisteredCasterOnly) {
  TestSheets sheets;
  sheets.add<SheetRoleData>({.ID = 7, .Name = "Knight"});
  DamageValueBase tally;
  tally.setDamageRole(DamageValueRole::DamageValueRoleDB(7, 3, 2, 1, 11, 1));
  // Role 8 has no row in the sheet, so its entry is kept but its Model stays empty.
  tally.setDamageRole(DamageValueRole::DamageValueRoleDB(8, 1, 1, 1, 12, 1));
  const auto& knight = tally.damageList().at(0);
  EXPECT_EQ(knight->Model->Name, "Knight");
  EXPECT_FALSE(tally.damageList().at(1)->Model);

  // Only the first two hits count, 120 + 80 = 200. The gain of 300 is no loss, caster 99 was never
  // registered, and a zero adds nothing for caster 12.
  for (const auto& [caster, amount] :
       std::vector<std::pair<int, int>>{{11, -120}, {11, -80}, {11, 300}, {99, -500}, {12, 0}}) {
    tally.setDamage(*record<DamageDB>([&](auto& hit) {
      hit.casterId = caster;
      hit.damage = amount;
    }));
  }
  EXPECT_EQ(knight->damages, 200);
  EXPECT_EQ(tally.damageList().at(1)->damages, 0);
}

}  // namespace
}  // namespace pelor::test
