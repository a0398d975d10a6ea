/*
 * Dresses a town figure once its pack has loaded: mcCompleteCB binds the unseen boxes, starts
 * listening and adds the name plate. From then on events drive it, a click playing a short clip
 * and a change of shop state or VIP level taking the plate down and building it again. The clips
 * come from the loaded pack, and the NPC's row decides which of them are due. Helpers empty a
 * field before releasing its object, so they can be called again at no cost.
 */
#include "ui/hall/NPCSceneUnit.h"

#include <algorithm>

#include "assets/res/fle/AnimationInfo.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/FrameOps.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/shops/MarkerState.h"
#include "game/records/MarketStateDB.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/common/GuideTargets.h"

namespace pelor::ui::hall {
namespace {

constexpr int kFunctionType = 2;
constexpr int kShopType = 5;
constexpr double kPlateY = -150;
/// The anchor that spans a figure's quest mark: a unit square on it covers where the mark bobs.
constexpr const char* kQuestMarkAnchor = "QuestMark";
/// The anchor that spans a gate's sign, likewise.
constexpr const char* kSignAnchor = "Sign";

// One matching anchor in any frame is enough.
bool hasAnchor(const AnimationInfo& animation, const std::string& name) {
  return std::ranges::any_of(animation.anchorFrames, [&](const KeyframeInfo& frame) {
    return std::ranges::any_of(frame.opList, [&](const auto& op) {
      const auto* anchor = dynamic_cast<const PlaceAnchor*>(op.get());
      return anchor && anchor->anchorName == name;
    });
  });
}

}  // namespace

NPCSceneUnit::NPCSceneUnit(const Ref<Juggler>& juggler) : SceneUnit(juggler) {}

// All shops share one action here; the state of the single shop is weighed in addTextName. Any
// other type counts as closed, so it gets neither plate nor click clip.
bool NPCSceneUnit::isOpen() const {
  if (!npcData_) return false;
  if (npcData_->Type == kFunctionType) return Common::IsActionOpen(npcData_->ActionId, false);
  if (npcData_->Type == kShopType) return Common::IsActionOpen(kShopsAction, false);
  return false;
}

void NPCSceneUnit::mcCompleteCB(const Ref<ResLoadingGroup>& group, bool reload) {
  SceneUnit::mcCompleteCB(group, reload);
  if (isDisposed() || !npcData_) return;
  addUnseenBoxes();
  // Subscribed even while the NPC is closed, since onNpcClick asks isOpen again at each click.
  if (const auto director = Global::sceneMgr()) {
    director->on(GameEvent::NPC_CLICK, this, [this](Event& event) { onNpcClick(event.data()); });
  }
  if (!isOpen()) return;
  addTextName(true);
  if (npcData_->Type == kShopType) {
    Global::dataMgr()->on(GameEvent::UPATE_MARKET_STATE, this,
                          [this](Event& event) { onMarketState(event.data()); });
  }
  if (npcData_->ID == 9) offerToGuide(Ref<DisplayObject>(this), {78});
  if (npcData_->ID == 10) offerToGuide(Ref<DisplayObject>(this), {91});
}

void NPCSceneUnit::addUnseenBoxes() {
  addUnseenBox(kQuestMarkAnchor, questMark_);
  addUnseenBox(kSignAnchor, sign_);
}

void NPCSceneUnit::addUnseenBox(const char* anchor, Ref<DisplayObject>& box) {
  const auto& figure = roleMC();
  // A box that exists is kept, so a second call binds nothing twice.
  if (box || !figure || !figure->animationInfo() || !hasAnchor(*figure->animationInfo(), anchor))
    return;
  box = make<Quad>(1, 1);
  box->setVisible(false);
  box->setTouchable(false);
  // Under the figure, so that the click clip still plays just below the plate.
  addChildAt(box, 0);
  figure->bindToAnchor(anchor, box);
}

void NPCSceneUnit::addTextName(bool isOpen) {
  if (!isOpen || !animationPack_) return;
  bool shopIsOpen = true;
  if (npcData_->Type == kShopType) {
    const auto data = Global::dataMgr();
    const auto shop = data->getShopStateByShopType(npcData_->ActionId);
    // An opening for a while that has run out reads as closed, as on the shop hub's card.
    shopIsOpen = MarkerState(shop).MarketState() != MarketStateDB::closed;
    // With a closed shop that needs level 3, a player at level 2 sees no plate and the unit waits
    // for DATA_VIP; at level 3 onVip comes back here, the wait ends and "text_d" is shown.
    if (!shopIsOpen && data->playerVipLevel() < shop->needVip()) {
      // Shown once the player could open it.
      data->on(GameEvent::DATA_VIP, this, &NPCSceneUnit::onVip);
      return;
    }
    data->off(GameEvent::DATA_VIP, this, &NPCSceneUnit::onVip);
  }
  textName_ = animationPack_->createAnimation(shopIsOpen ? "text" : "text_d");
  if (!textName_) return;
  textName_->setY(kPlateY);
  addChild(textName_);
  // Only the plate of an open NPC is given to the juggler; "text_d" is not.
  if (shopIsOpen) {
    if (const auto juggler = spriteJuggler()) juggler->add(textName_);
  }
}

void NPCSceneUnit::removeTextName() {
  if (const auto plate = std::exchange(textName_, nullptr)) releaseObject(plate);
}

void NPCSceneUnit::onMarketState(const Value& state) {
  const auto shop = state.tryAs<Ref<MarketStateDB>>();
  // The event may concern another shop. For a shop keeper, ActionId holds the shop's type.
  if (!shop || (*shop)->Type != npcData_->ActionId) return;
  removeTextName();
  addTextName(isOpen());
}

void NPCSceneUnit::onVip() {
  removeTextName();
  addTextName(isOpen());
}

void NPCSceneUnit::onNpcClick(const Value& npcId) {
  // Every listening unit hears each click, so it must match its own ID; a value that holds no ID
  // falls back to -1.
  if (npcId.valueOr(-1) != npcData_->ID || !isOpen() || !animationPack_) return;
  // A second click drops the running clip and starts afresh, so there is never more than one.
  endClick();
  click_ = animationPack_->createAnimation("click");
  if (!click_) return;
  // The last child keeps its place on top: with box, figure and plate as children, the clip goes
  // in at index 2, between figure and plate.
  addChildAt(click_, std::max(0, numChildren() - 1));
  click_->setCompleteCB({this, &NPCSceneUnit::endClick});
  if (const auto juggler = spriteJuggler()) juggler->add(click_);
}

// Reached from the clip's own completion as well as from a new click and from disposal.
void NPCSceneUnit::endClick() {
  if (const auto clip = std::exchange(click_, nullptr)) releaseObject(clip);
}

std::vector<Rect> questMarksIn(const Sprite& figures, const DisplayObject& space) {
  std::vector<Rect> marks;
  for (const auto& figure : figures.children()) {
    const auto npc = refCast<NPCSceneUnit>(figure);
    // The unit's visibility is tested, not the box's, which is hidden on purpose.
    if (!npc || !npc->visible() || !npc->questMark()) continue;
    if (const Rect at = npc->questMark()->boundsIn(space); !at.isEmpty()) marks.push_back(at);
  }
  return marks;
}

void NPCSceneUnit::onDispose() {
  endClick();
  if (const auto mark = std::exchange(questMark_, nullptr)) releaseObject(mark);
  if (const auto sign = std::exchange(sign_, nullptr)) releaseObject(sign);
  removeTextName();
  SceneUnit::onDispose();
}

}  // namespace pelor::ui::hall
