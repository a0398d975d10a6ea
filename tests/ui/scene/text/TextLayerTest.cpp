/*
 * Checks the numbers and words that a text layer pops up over a fight: which glyphs a damage or
 * regeneration yields, where they appear, how they move and when they are gone. The fixture loads
 * the glyphs and lets the content settle; a test then calls a pop method, takes the newest child
 * of the layer as the pop-up and reads its children's names as its text. The tests move time on in
 * seconds with advance, so a position can be compared at a chosen moment.
 */
#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/DamageDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/scene/text/PopupText.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/scene/unit/SpellDamageInfo.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Numbers : public testing::Test, public TestUi {
 protected:
  Numbers() {
    layer->initCombatText();
    content.settle();
  }

  static Ref<SpellDamageInfo> hit(int damage, int flags, int camp = 2) {
    return record<SpellDamageInfo>([&](auto& info) {
      info.damage = damage;
      info.dmgFlag = flags;
      info.combatCamp = camp;
    });
  }

  /// The pop-up shown last, or none.
  Ref<PopupText> last() const {
    return layer->numChildren() ? refCast<PopupText>(layer->childAt(layer->numChildren() - 1))
                                : nullptr;
  }

  static std::vector<std::string> glyphs(const Ref<PopupText>& popup) {
    std::vector<std::string> names;
    for (const auto& child : popup->children()) names.push_back(child->name());
    return names;
  }

  Ref<TextLayer> layer = screen->add<TextLayer>();
};

TEST_F(Numbers, AHitShowsItsWordOrItsDigitsInTheStyleOfItsKind) {
  using namespace Enums;
  struct Case {
    int damage;
    int flags;
    std::vector<std::string> glyphs;
    double startScale;
  };
  // A word can displace the number: -80 with Miss and Crit shows just dodge, and Immune goes
  // before Absorb. Crit is the exception that keeps its digits. Losses start at twice their size,
  // gains at half and lone words at their own.
  const std::vector<Case> cases = {
      {-1234, DamageFlag_Crit, {"crit", "c1", "c2", "c3", "c4"}, 2},
      {-56, 0, {"d5", "d6"}, 2},
      {250, 0, {"hadd", "h2", "h5", "h0"}, 0.5},
      {-80, DamageFlag_Miss | DamageFlag_Crit, {"dodge"}, 1},
      {-80, DamageFlag_Immune | DamageFlag_Absorb, {"imm"}, 1},
      {0, DamageFlag_PhysicImmune, {"pimm"}, 1},
      {0, DamageFlag_MagicImmune, {"mimm"}, 1},
      {-5, DamageFlag_Absorb, {"abs"}, 1},
  };
  for (const auto& expected : cases) {
    layer->popDamage(100, 300, *hit(expected.damage, expected.flags));
    const auto popup = last();
    ASSERT_TRUE(popup) << expected.glyphs[0];
    EXPECT_EQ(glyphs(popup), expected.glyphs);
    EXPECT_EQ(popup->scaleX(), expected.startScale) << expected.glyphs[0];
    EXPECT_EQ(popup->position(), (Point{100, 230}));
  }

  // A zero without flags pops nothing. The count is compared because last() would still find the
  // pop-up of the final case.
  const int shown = layer->numChildren();
  layer->popDamage(100, 300, *hit(0, 0));
  EXPECT_EQ(layer->numChildren(), shown);
}

TEST_F(Numbers, RegenerationsRiseWithTheirSigns) {
  layer->popHpRegen(0, 0, 250, 1);
  EXPECT_THAT(glyphs(last()), ElementsAre("hadd", "h2", "h5", "h0"));
  layer->popMpRegen(0, 0, 0, 1);
  EXPECT_THAT(glyphs(last()), ElementsAre("m0"));
  layer->popMpRegen(0, 0, -35, 1);
  EXPECT_THAT(glyphs(last()), ElementsAre("mdec", "m3", "m5"));
  layer->popMpRegen(0, 0, 7, 1);
  EXPECT_THAT(glyphs(last()), ElementsAre("madd", "m7"));
  layer->popKillMpRegen(0, 0, 1);
  const auto kill = last();
  EXPECT_THAT(glyphs(kill), ElementsAre("kill"));

  // No time passes between the calls above, so the five pop-ups age together and 0.9 seconds in
  // all empties the whole layer.
  advance(0.3);
  EXPECT_EQ(kill->position(), (Point{0, -130}));
  advance(0.6);
  EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Numbers, ALossShrinksThenDriftsAwayFromTheCentreLineAndItsGlyphsAreReused) {
  layer->popDamage(400, 300, *hit(-1234, Enums::DamageFlag_Crit, 1));
  const auto left = last();
  const auto firstGlyph = left->childAt(0);
  advance(0.2);
  EXPECT_EQ(left->scaleX(), 1);
  advance(0.8);
  // Camp 1 drifts left by 50, from 400 to 350, and rises from its start at 300 - 70 = 230 to 190.
  // Camp 2 below mirrors this and ends at 450.
  EXPECT_EQ(left->position(), (Point{350, 190}));
  EXPECT_LT(left->alpha(), 0.01);
  EXPECT_EQ(layer->numChildren(), 0);
  // The finished pop-up has given up its glyphs even though the test still holds it, which is what
  // frees them for the next one.
  EXPECT_EQ(left->numChildren(), 0);

  layer->popDamage(400, 300, *hit(-1000, Enums::DamageFlag_Crit, 2));
  const auto right = last();
  EXPECT_EQ(right->childAt(0), firstGlyph);
  advance(1);
  EXPECT_EQ(right->position(), (Point{450, 190}));
}

TEST_F(Numbers, NothingShowsBeforeTheGlyphsHaveLoaded) {
  const auto unloaded = screen->add<TextLayer>();
  unloaded->popKillMpRegen(0, 0, 1);
  unloaded->popHpRegen(0, 0, 5, 1);
  EXPECT_EQ(unloaded->numChildren(), 0);
}

}  // namespace
}  // namespace pelor::test
