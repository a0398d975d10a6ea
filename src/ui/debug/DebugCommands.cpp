/*
 * Holds the table of input rows for the GM window, each tying a caption, a place and input rules
 * to the function that acts on the typed numbers. Most rows use sendValue or sendCount, which are
 * instantiated for one server request each; three have functions of their own that check or update
 * the local model. DebugLayer reads the table through debugCommands and makes one debugCell from
 * each entry.
 */
#include "ui/debug/DebugCommands.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor::ui::debug {
namespace {

/// A value of 0 sends nothing.
template <auto request>
void sendValue(int value, int /*unused*/) {
  // The request is a template argument, a pointer to a member of the server API. Each
  // instantiation is therefore a plain function and fits Command::action, which could not hold a
  // capturing lambda.
  if (value != 0) (*Global::rpc().*request)(value);
}

/// A count of 0 is sent as 1.
template <auto request>
void sendCount(int id, int count) {
  // Id 5 with count 0 goes out as (5, 1), while id 0 sends nothing whatever the count.
  if (id != 0) (*Global::rpc().*request)(id, count == 0 ? 1 : count);
}

void passLevels(int level, int /*unused*/) {
  // Passed levels only go up from here: with 12 reached, typing 12 or less sends nothing.
  if (level > Global::dataMgr()->player()->MaxNormalDungeonId)
    Global::rpc()->Debug_ModifyPassedLevel(level);
}

void completeQuests(int quest, int /*unused*/) {
  if (quest == 0) return;
  Global::rpc()->Debug_ModifyCompletedQuest(quest).callback(Global::dataMgr().get(),
                                                            [](int result) {
                                                              // The quests held locally are cleared only after a
                                                              // result of 0; on any other result they stay as they
                                                              // were.
                                                              if (result == 0)
                                                                Global::dataMgr()->clearQuests();
                                                            });
}

void setQuality(int roleId, int quality) {
  // The player must have the role and the sheet must have a row for that role at that quality, or
  // nothing is sent.
  if (!Global::roleMgr()->getRoleById(roleId) ||
      !SheetPartnerQualityInfoData::findByPK(roleId, quality))
    return;
  Global::rpc()
      ->Debug_ModifyRoleQuality(roleId, quality)
      .callback(Global::roleMgr().get(), [=](int result) {
        // Looked up again rather than captured, since the role may be gone by the time the answer
        // comes.
        const auto role = Global::roleMgr()->getRoleById(roleId);
        if (result != 0 || !role) return;
        Global::roleMgr()->takeQualityStep(role, quality);
      });
}

using Api = CppServerAPI;
// Names for the two values of Command::isSigned, so that the table does not show bare booleans.
constexpr bool digits = false;
constexpr bool withSign = true;

// Captions are stored as functions, so their text is fetched when a row is built. An entry whose
// action uses its second value needs two inputs, because with one that value is 0: setQuality
// would then look for quality 0. Within a column the rows stand 40 apart.
constexpr debugCell::Command commands[] = {
    {&Lang::GM_PassLevels, {12, 48}, digits, 1, passLevels},
    {&Lang::GM_Silver, {12, 88}, withSign, 1, sendValue<&Api::Debug_ModifyMoney>},
    {&Lang::GM_Gold, {12, 128}, withSign, 1, sendValue<&Api::Debug_ModifyGold>},
    {&Lang::GM_Stamina, {12, 168}, withSign, 1, sendValue<&Api::Debug_ModifyPower>},
    {&Lang::GM_Quests, {12, 208}, digits, 1, completeQuests},
    {&Lang::GM_CaravanTokens, {12, 248}, digits, 1, sendValue<&Api::Debug_AddExpeditionMoney>},
    {&Lang::GM_ArenaMedals, {12, 288}, digits, 1, sendValue<&Api::Debug_AddArenaMoney>},
    {&Lang::GM_Recharge, {232, 48}, withSign, 1, sendValue<&Api::Debug_Recharge>},
    {&Lang::GM_SpellPoints, {232, 88}, withSign, 1, sendValue<&Api::Debug_AddSpellPoint>},
    {&Lang::GM_Experience, {232, 128}, digits, 1, sendValue<&Api::Debug_AddExp>},
    {&Lang::GM_GuildLevel, {232, 168}, withSign, 1, sendValue<&Api::Debug_ModifyGuildLevel>},
    {&Lang::GM_LifeStone, {232, 208}, digits, 2, sendCount<&Api::Debug_AddLife>},
    {&Lang::GM_Renown, {232, 248}, withSign, 1, sendValue<&Api::Debug_ModifyAchievementsPoint>},
    {&Lang::GM_VipLevel, {490, 128}, withSign, 1, sendValue<&Api::Debug_ModifyVipLevel>},
    {&Lang::GM_MountLevel, {490, 168}, digits, 1, sendValue<&Api::Debug_ModifyMountLevel>},
    {&Lang::GM_Item, {490, 208}, digits, 2, sendCount<&Api::Debug_AddItem>},
    {&Lang::GM_HeroExperience, {490, 248}, digits, 2, sendCount<&Api::Debug_AddRoleExp>},
    {&Lang::GM_HeroQuality, {490, 288}, digits, 2, setQuality},
};

}  // namespace

std::span<const debugCell::Command> debugCommands() {
  // The array has static storage, so the span stays valid for the whole run and callers may keep
  // it.
  return commands;
}

}  // namespace pelor::ui::debug
