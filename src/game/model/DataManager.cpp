/*
 * Joins the topic models into one object and runs its life cycle. The constructor hands each topic
 * a reference to the whole, `init` connects their push handlers to the RPC object, and `setPlayer`
 * installs a player record and brings dependent state up to date.
 */
#include "game/model/DataManager.h"

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "game/model/host/Shell.h"
#include "game/model/host/Sounds.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {

// Bases are built in the order of the class declaration, whatever the order here. While one is
// being built, those after it do not exist yet, so its constructor may keep the reference but must
// not reach them through it.
DataManager::DataManager()
    : PlayerModel(*this),
      ChatModel(*this),
      MailModel(*this),
      QuestModel(*this),
      AchievementModel(*this),
      DailyQuestModel(*this),
      TimedEventList(*this),
      ActivityModel(*this),
      RechargeModel(*this),
      ShopModel(*this),
      GachaModel(*this),
      PvpModel(*this),
      GuildModel(*this),
      ChallengeModel(*this) {}

DataManager::~DataManager() = default;

void DataManager::init() {
  // `Global::rpc()` is dereferenced unchecked, so it must be set before this call.
  CppServerAPI& rpc = *Global::rpc();
  PlayerModel::bindPushes(rpc);
  ChatModel::bindPushes(rpc);
  MailModel::bindPushes(rpc);
  QuestModel::bindPushes(rpc);
  AchievementModel::bindPushes(rpc);
  DailyQuestModel::bindPushes(rpc);
  ActivityModel::bindPushes(rpc);
  RechargeModel::bindPushes(rpc);
  ShopModel::bindPushes(rpc);
  GachaModel::bindPushes(rpc);
  PvpModel::bindPushes(rpc);
  GuildModel::bindPushes(rpc);
  ChallengeModel::bindPushes(rpc);
}

void DataManager::setPlayer(const Ref<Player>& player) {
  install(player);
  forgetRecentPartners();
  copyQuestsToPlayer();
  // The layers above hear of the new player; what fails there leaves the player installed whole.
  guarded("refreshing the guide for a new player", [] { Global::shell()->refreshGuide(); });
  guarded("setting the sound for a new player", [&] {
    Global::sounds()->setSoundEnabled(player->getFirstState(Player::firstState_SoundIsEnabled));
  });
  setDiscountShopInWonderfulList();
}

void DataManager::onDispose() {
  stopWaitingForMails();
  ModelManager::onDispose();
}

}  // namespace pelor
