#pragma once

#include "game/model/common/ModelManager.h"
#include "game/model/hub/AchievementModel.h"
#include "game/model/hub/ActivityModel.h"
#include "game/model/hub/ChallengeModel.h"
#include "game/model/hub/ChatModel.h"
#include "game/model/hub/DailyQuestModel.h"
#include "game/model/hub/GachaModel.h"
#include "game/model/hub/GuildModel.h"
#include "game/model/hub/MailModel.h"
#include "game/model/hub/PlayerModel.h"
#include "game/model/hub/PvpModel.h"
#include "game/model/hub/QuestModel.h"
#include "game/model/hub/RechargeModel.h"
#include "game/model/hub/ShopModel.h"
#include "game/model/hub/TimedEventList.h"

namespace pelor {

/// The model of the signed-in player: `Global::dataMgr`. It stores what the server pushes, and then
/// announces the change as a `GameEvent`. A new one is made at each entry into the game.
///
/// Its interface is the sum of its topics, each a base class with a header in hub/. Those headers
/// only declare the records, so a screen includes the ones that it reads.
///
/// A push that needs the player record before there is one, or that lacks its record, throws before
/// it has changed anything; the connection traces that and goes on.
class DataManager final : public ModelManager,
                          public PlayerModel,
                          public ChatModel,
                          public MailModel,
                          public QuestModel,
                          public AchievementModel,
                          public DailyQuestModel,
                          public TimedEventList,
                          public ActivityModel,
                          public RechargeModel,
                          public ShopModel,
                          public GachaModel,
                          public PvpModel,
                          public GuildModel,
                          public ChallengeModel {
 public:
  DataManager();
  ~DataManager() override;

  /// Binds the pushes on `Global::rpc`.
  void init();

  /// Installs the record of the `EnterGame` push. Throws `Error` only for an absent record, before
  /// anything is changed.
  void setPlayer(const Ref<Player>& player);

 protected:
  void onDispose() override;
};

}  // namespace pelor
