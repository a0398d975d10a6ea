/*
 * Reads a fight from JSON: the records of the combat, the delays between its steps and the timed
 * inputs of the player. The readers fetch fields with `at`, so a missing key throws instead of
 * leaving a default. It also loads the game-data tables, which share the helper that reads a whole
 * file.
 */
#include "tools/fight/FightFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
#include "game/data/TableConfig.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ExpeditionMonsterDB.h"

namespace pelor {

/// A number of a record in a fight file, which stands for what the server sent. Found by nlohmann.
void from_json(const nlohmann::json& value, WireInt& number) {
  // Stays outside the unnamed namespace below, since nlohmann finds it by argument-dependent
  // lookup. A text or null in place of the number throws.
  number = value.get<int>();
}

}  // namespace pelor

namespace pelor::fight {
namespace {

using nlohmann::json;

// Keys are case-sensitive and differ between the records: "roleId" here, but "RoleId" in a
// RoleDyncDB.
void readFields(const json& object, CombatRoleDB& role) {
  object.at("roleId").get_to(role.roleId);
  object.at("level").get_to(role.level);
  object.at("StarLevel").get_to(role.StarLevel);
  object.at("QualityLevel").get_to(role.QualityLevel);
  object.at("spellLevels").get_to(role.spellLevels);
  object.at("props").get_to(role.props);
  object.at("HpRate").get_to(role.HpRate);
  object.at("Mp").get_to(role.Mp);
}

void readFields(const json& object, RoleDyncDB& role) {
  object.at("RoleId").get_to(role.RoleId);
  object.at("HpRate").get_to(role.HpRate);
  object.at("Mp").get_to(role.Mp);
}

void readFields(const json& object, ExpeditionMonsterDB& monster) {
  // The cast picks the overload for the base record. Without it this function would call itself
  // without end.
  readFields(object, static_cast<RoleDyncDB&>(monster));
  object.at("Level").get_to(monster.Level);
  object.at("StarLevel").get_to(monster.StarLevel);
  object.at("QualityLevel").get_to(monster.QualityLevel);
}

template <class Record>
void readRoster(const json& list, RecordList<Record>& roster) {
  // Each record is appended first and then filled in place; its type selects the readFields
  // overload. Records keep the order of the list.
  for (const json& object : list) readFields(object, *roster.emplace_back(make<Record>()));
}

Ref<sim::CombatInfo> readInfo(const json& object) {
  // The combat type goes in through the constructor, while the other values are set afterwards.
  const auto info = make<sim::CombatInfo>(object.at("CombatType").get<int>());
  object.at("levelType").get_to(info->levelType);
  object.at("dungeonId").get_to(info->dungeonId);
  object.at("levelId").get_to(info->levelId);
  object.at("randomSeed").get_to(info->randomSeed);
  object.at("isServerCombat").get_to(info->isServerCombat);
  object.at("isSendServer").get_to(info->isSendServer);
  readRoster(object.at("attackRoles"), info->attackRoles);
  readRoster(object.at("defendRoles"), info->defendRoles);
  readRoster(object.at("defendDyncRoles"), info->defendDyncRoles);
  readRoster(object.at("expeditionMonsters"), info->expeditionMonsters);
  return info;
}

// Times are whole milliseconds; 0 is allowed.
int readTime(const json& object, const char* key) {
  const int milliseconds = object.at(key).get<int>();
  if (milliseconds < 0) throw Error("\"{}\" is below 0", key);
  return milliseconds;
}

Input readInput(const json& object) {
  using enum Input::Request;
  const int at = readTime(object, "at");
  const auto name = object.at("request").get<std::string>();
  // "args" is read only for the two requests that take an argument. The others may lack it and
  // keep the argument 0.
  if (name == "CastSpell") return {at, CastSpell, object.at("args").at(0).get<int>()};
  if (name == "CombatEscrow") return {at, CombatEscrow, object.at("args").at(0).get<int>()};
  if (name == "CombatImmediatelyWin") return {at, CombatImmediatelyWin};
  if (name == "CombatStart") return {at, CombatStart};
  throw Error("\"{}\" is not a request that an input can make", name);
}

}  // namespace

FightFile FightFile::parse(std::string_view text) {
  const json object = json::parse(text);
  FightFile fight{.info = readInfo(object),
                  .startDelay = readTime(object, "startDelay"),
                  .waveGap = readTime(object, "waveGap")};
  for (const json& input : object.at("inputs")) fight.inputs.push_back(readInput(input));
  // The player walks through the inputs once with a single index, so an input listed too late
  // would also be made too late. Equal times are fine and keep their order: 0, 500, 500 passes,
  // but 500, 400 throws.
  if (!std::ranges::is_sorted(fight.inputs, {}, &Input::at)) {
    throw Error("the inputs are not in the order of their times");
  }
  return fight;
}

FightFile FightFile::load(const std::string& path) {
  return parse(readWholeFile(path));
}

void loadGameData(const std::string& path) {
  const std::string contents = readWholeFile(path);
  const Bytes bytes(contents.begin(), contents.end());
  ByteReader reader(bytes);
  TableConfig::initialize(reader);
}

std::string readWholeFile(const std::string& path) {
  // Binary mode keeps the bytes as they are, which matters because game data is read through here
  // as well as text.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error("cannot read {}", path);
  // The empty braces are the end-of-stream iterator; an empty file gives an empty string.
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace pelor::fight
