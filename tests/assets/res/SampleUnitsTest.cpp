#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "assets/storage/provider/IResStorageProvider.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/data/sheets/SheetTotemData.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"

// A unit's figure waits for its pack and then plays the clips its state and its spells name; one
// that is missing leaves the figure frozen in mid-fight, so every unit of the sample world must
// have them all, and every effect and sound that its spells and buffs name must be there.

namespace pelor::test {
namespace {

using ::testing::IsEmpty;

Ref<AnimationPack> loadPack(TestContent& content, const std::string& path) {
  const auto group = Res::createGroup();
  group->loadAnimPack(path, "pack");
  bool done = false;
  group->start({group.get(), [&done] { done = true; }});
  content.settle();
  return done ? group->getAnimationPack("pack") : nullptr;
}

std::vector<Row<SheetSpellData>> spellsOf(const SheetRoleData& role) {
  std::vector<Row<SheetSpellData>> spells;
  for (const int id :
       {role.Spell1, role.Spell2, role.Spell3, role.Spell4, role.Spell5, role.Spell6}) {
    if (id > 0) spells.push_back(SheetSpellData::findByPK(id));
  }
  return spells;
}

TEST(SampleUnits, EveryFigureHasTheClipsAndBarItsUnitPlays) {
  TestRuntime runtime;
  TestContent content;
  std::map<int, std::set<std::string>> clipsOfShape;
  for (const auto role : SheetRoleData::getDatas()) {
    auto& clips = clipsOfShape[role->Shape];
    clips.insert({"Stand", "Walk", "Birth", "Die", "Death"});
    for (const auto& spell : spellsOf(*role)) {
      if (spell->UseType != 0) clips.insert(spell->CastAction);
    }
  }
  std::vector<std::string> missing;
  for (const auto& [shape, clips] : clipsOfShape) {
    const std::string path = "role/combat/" + std::to_string(shape);
    const auto pack = loadPack(content, path);
    if (!pack) {
      missing.push_back(path);
      continue;
    }
    for (const auto& clip : clips) {
      if (!pack->animations().contains(clip)) missing.push_back(path + " " + clip);
    }
    for (const char* image : {"_BAR_BG", "_HP_BAR", "_HP_PROGRESS"}) {
      if (!pack->tryCreateImage(image)) missing.push_back(path + " " + image);
    }
  }
  for (const auto totem : SheetTotemData::getDatas()) {
    const std::string path = "role/combat/" + std::to_string(totem->Shape);
    const auto pack = loadPack(content, path);
    for (const char* clip : {"mc_start", "Stand"}) {
      if (!pack || !pack->animations().contains(clip)) missing.push_back(path + " " + clip);
    }
  }
  EXPECT_THAT(missing, IsEmpty());
}

// A figure faces right as drawn and is mirrored when it faces left. A fallen body lies forward,
// into the field: the back rows stand close to the screen's edges, and one that lay behind them
// reached past the edge.
TEST(SampleUnits, AFallenFigureLiesForwardIntoTheField) {
  TestRuntime runtime;
  TestContent content;
  std::set<int> shapes;
  for (const auto role : SheetRoleData::getDatas()) shapes.insert(role->Shape);
  std::vector<std::string> behind;
  for (const int shape : shapes) {
    const auto pack = loadPack(content, "role/combat/" + std::to_string(shape));
    if (!pack) continue;
    const auto fallen = pack->createAnimation("Death");
    if (!fallen) continue;
    fallen->advanceTime(0);
    // Its feet stand at 0: a body that melts may spread both ways, but none lies farther behind
    // its feet than ahead of them.
    const Rect drawn = fallen->bounds();
    if (-drawn.x > drawn.right()) {
      behind.push_back(std::to_string(shape) + ": " + std::to_string(drawn.x) + " to " +
                       std::to_string(drawn.right()));
    }
  }
  EXPECT_THAT(behind, IsEmpty());
  EXPECT_GT(shapes.size(), 10u);
}

TEST(SampleUnits, EveryEffectAndSoundOfASpellOrBuffIsThere) {
  TestRuntime runtime;
  TestContent content;
  // What a figure plays of its own accord: a boss's ring, the release of a spell, a life-stealing
  // heal, a revival and the two halves of a teleport.
  std::set<std::string> effects = {"hongquan", "shifang", "huifu", "fuhuoquan",
                                   "fuhuoqi",  "shang",   "xia"};
  std::set<std::string> sounds = {"resurrection"};
  for (const auto spell : SheetSpellData::getDatas()) {
    effects.insert({spell->castEffect, spell->spellEffect, spell->spellEffect1, spell->targetEffect,
                    spell->targetEffect1, spell->flyTargetEffect});
    // Beams, effects on the target while it is cast, and chains name their effect here.
    if (spell->effShow == 1 || spell->effShow == 3 || spell->effShow == 4) {
      effects.insert(spell->effShowArg);
    }
    sounds.insert({spell->SoundCasting, spell->SoundCast, spell->SoundBeam, spell->SoundFly,
                   spell->SoundFlySucceed});
  }
  for (const auto buff : SheetBuffData::getDatas()) {
    effects.insert({buff->effectOne, buff->effectSum, buff->effectComplete});
    if (buff->effShow == 5) effects.insert(buff->effShowArg);
    if (buff->effShow == 1) effects.insert(buff->effShowArg1);
    sounds.insert({buff->Sound, buff->effectSound});
  }
  for (const auto role : SheetRoleData::getDatas()) {
    effects.insert(role->BirthEffect);
    sounds.insert(role->SoundDie);
  }
  effects.erase("");
  sounds.erase("");

  std::vector<std::string> missing;
  for (const auto& effect : effects) {
    const auto pack = loadPack(content, "effect/" + effect);
    if (!pack || !pack->animations().contains(effect)) missing.push_back("effect/" + effect);
  }
  for (const auto& sound : sounds) {
    if (!Res::getStorageProvider()->resExists("sound/" + sound))
      missing.push_back("sound/" + sound);
  }
  EXPECT_THAT(missing, IsEmpty());
  EXPECT_GT(effects.size(), 40u);
}

}  // namespace
}  // namespace pelor::test
