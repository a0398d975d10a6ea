#include "ui/debug/DebugCommands.h"

#include "game/data/Global.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor::ui::debug {
namespace {

constexpr std::size_t equipmentSlots = 6;

/// A value of 0 sends nothing.
template <auto request>
void sendValue(int value, int /*unused*/) {
  if (value != 0) (*Global::rpc().*request)(value);
}

/// A count of 0 is sent as 1.
template <auto request>
void sendCount(int id, int count) {
  if (id != 0) (*Global::rpc().*request)(id, count == 0 ? 1 : count);
}

void passLevels(int level, int /*unused*/) {
  if (level > Global::dataMgr()->player()->MaxNormalDungeonId)
    Global::rpc()->Debug_ModifyPassedLevel(level);
}

void completeQuests(int quest, int /*unused*/) {
  if (quest == 0) return;
  Global::rpc()->Debug_ModifyCompletedQuest(quest).callback(Global::dataMgr().get(),
                                                            [](int result) {
                                                              if (result == 0)
                                                                Global::dataMgr()->clearQuests();
                                                            });
}

void setQuality(int roleId, int quality) {
  if (!Global::roleMgr()->getRoleById(roleId) ||
      !SheetPartnerQualityInfoData::findByPK(roleId, quality))
    return;
  Global::rpc()
      ->Debug_ModifyRoleQuality(roleId, quality)
      .callback(Global::roleMgr().get(), [=](int result) {
        const auto role = Global::roleMgr()->getRoleById(roleId);
        if (result != 0 || !role) return;
        role->QualityLevel = quality;
        role->EquipedList.assign(equipmentSlots, nullptr);
        Global::roleMgr()->updatePropByRole(role);
      });
}

using Api = CppServerAPI;
constexpr bool digits = false;
constexpr bool withSign = true;

constexpr debugCell::Command commands[] = {
    {"修改关卡", {12, 48}, digits, 1, passLevels},
    {"修改金币", {12, 88}, withSign, 1, sendValue<&Api::Debug_ModifyMoney>},
    {"修改符石", {12, 128}, withSign, 1, sendValue<&Api::Debug_ModifyGold>},
    {"修改体力", {12, 168}, withSign, 1, sendValue<&Api::Debug_ModifyPower>},
    {"修改任务", {12, 208}, digits, 1, completeQuests},
    {"远征货币", {12, 248}, digits, 1, sendValue<&Api::Debug_AddExpeditionMoney>},
    {"竞技货币", {12, 288}, digits, 1, sendValue<&Api::Debug_AddArenaMoney>},
    {"充值", {207, 48}, withSign, 1, sendValue<&Api::Debug_Recharge>},
    {"技能点", {207, 88}, withSign, 1, sendValue<&Api::Debug_AddSpellPoint>},
    {"团队经验", {207, 128}, digits, 1, sendValue<&Api::Debug_AddExp>},
    {"公会等级", {207, 168}, withSign, 1, sendValue<&Api::Debug_ModifyGuildLevel>},
    {"添加水晶", {207, 208}, digits, 2, sendCount<&Api::Debug_AddLife>},
    {"修改资历点", {207, 248}, withSign, 1, sendValue<&Api::Debug_ModifyAchievementsPoint>},
    {"VIP等级", {460, 128}, withSign, 1, sendValue<&Api::Debug_ModifyVipLevel>},
    {"坐骑等级", {460, 168}, digits, 1, sendValue<&Api::Debug_ModifyMountLevel>},
    {"添加物品", {460, 208}, digits, 2, sendCount<&Api::Debug_AddItem>},
    {"添加经验", {460, 248}, digits, 2, sendCount<&Api::Debug_AddRoleExp>},
    {"英雄品质", {460, 288}, digits, 2, setQuality},
};

}  // namespace

std::span<const debugCell::Command> debugCommands() {
  return commands;
}

}  // namespace pelor::ui::debug
