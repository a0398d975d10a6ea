#include <cmath>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/render/Geometry.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetNPCData.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/SpriteButton.h"

// How the avatar walks: to a tap on the ground, to an NPC, and along the legs of a route.

namespace pelor::ui::hall {
namespace {

constexpr int kSceneryType = 3;
constexpr int kWideNpc = 13;
constexpr double kNpcStandBelow = 15;
constexpr double kRetrySeconds = 0.1;

/// Whether a tap at `at` falls on the NPC. The bounds are strict.
bool hits(const SheetNPCData& npc, Point at) {
  const bool wide = npc.ID == kWideNpc;
  const double dy = at.y - npc.PosY;
  return std::abs(npc.PosX - at.x) < (wide ? 160 : 70) && dy > (wide ? -280 : -180) && dy < 20;
}

}  // namespace

void HallScene::onGroundTouch(TouchEvent& event) {
  if (event.phase() != TouchPhase::Ended || !unitLayer_) return;
  // A finger that strayed as far as a button's tap allows was dragged: it walks nowhere.
  const Touch& touch = event.touch();
  const Point way = touch.position - touch.startPosition;
  if (std::abs(way.x) >= tapTolerance.x || std::abs(way.y) >= tapTolerance.y) return;
  walkToTap(touch.locationIn(unitLayer_));
}

void HallScene::walkToTap(Point tap) {
  const auto avatar = playerRole_;
  const auto mgr = sceneMgr();
  if (!avatar || !mgr) return;
  const Point from = avatar->moveMgr()->position();
  Point target = collisionConvexHull_.findNearestIntersectionPoint(from, tap).value_or(tap);
  target.y += 1;

  if (const auto npc = npcAt(tap)) {
    playerMoveToNPC(npc->ID, {mgr.get(), &SceneManager::playerMoveToFunctionCB});
    return;
  }

  // The line to the tap lies along a wall.
  if (std::isnan(target.x) || std::isnan(target.y)) return;
  arrows(target);
  const auto abandoned = dropWalk();
  avatar->moveMgr()->moveTo(target);
  if (abandoned) abandoned(Value());
}

Row<SheetNPCData> HallScene::npcAt(Point tap) const {
  // A plate is tapped where it is read: one risen over the player's own name, or slid along its
  // line, may stand beyond its figure's box, where the tap would walk to the ground behind it.
  if (unitLayer_) {
    for (const auto& child : unitLayer_->children()) {
      const auto figure = refCast<NPCSceneUnit>(child);
      if (!figure || !figure->visible() || !figure->npcData() ||
          figure->npcData()->Type == kSceneryType)
        continue;
      // So is a gate's sign, which may stand beside the gate.
      if (const auto& sign = figure->sign(); sign && sign->boundsIn(*unitLayer_).contains(tap)) {
        return figure->npcData();
      }
      const auto& plate = figure->textName();
      if (!plate || !plate->visible() || plate->alpha() <= 0) continue;
      if (plate->boundsIn(*unitLayer_).contains(tap)) return figure->npcData();
    }
  }
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->Type != kSceneryType && npc->SceneId == hallsceneId_ && hits(*npc, tap) &&
        isInSight(npc->ID)) {
      return npc;
    }
  }
  return {};
}

bool HallScene::isInSight(int npcId) const {
  const auto screen = stage();
  if (!screen || !unitLayer_) return true;
  for (const auto& child : unitLayer_->children()) {
    const auto figure = refCast<NPCSceneUnit>(child);
    if (!figure || !figure->npcData() || figure->npcData()->ID != npcId) continue;
    // A figure whose pack is still loading keeps its box.
    if (!figure->roleMC()) return true;
    const Rect seen = figure->roleMC()->globalBounds();
    return seen.right() > 0 && seen.x < screen->width() && seen.bottom() > 0 &&
           seen.y < screen->height();
  }
  return true;
}

void HallScene::playerMoveToNPC(int npcId, Arrival arrived) {
  if (isDisposed()) return;
  const auto npc = SheetNPCData::findByPK(npcId);
  if (!npc) return;
  const Point target{static_cast<double>(npc->PosX), npc->PosY + kNpcStandBelow};
  arrows(target);
  if (const auto mgr = sceneMgr()) mgr->dispatch(GameEvent::NPC_CLICK, npcId);

  if (dc_) dc_->cancel();
  if (!playerRole_) {
    // The first stage of the background has yet to bring the avatar.
    dc_ = juggler_->delayCall({this, [this, npcId, arrived] { playerMoveToNPC(npcId, arrived); }},
                              kRetrySeconds);
    return;
  }
  dc_.reset();
  Callback<void(const Value&)> handOver;
  if (Object* owner = arrived.owner()) {
    handOver = {
        owner, [arrived](const Value& arg) {
          arrived(arg.is<Row<SheetNPCData>>() ? arg.as<Row<SheetNPCData>>() : Row<SheetNPCData>());
        }};
  }
  playerMovePoint(target, playerRole_->moveMgr()->position(), handOver, Value(npc));
}

void HallScene::playerMovePoint(Point pt, Point sp, Callback<void(const Value&)> arrived,
                                Value arg) {
  if (isDisposed() || !playerRole_) return;
  auto route = collisionConvexHull_.busIntersection(sp, pt);
  if (route.empty()) return;
  movePosList_ = std::move(route);
  gointToFunctionCallback_ = std::move(arrived);
  gointToFunctionCallbackArg_ = std::move(arg);
  if (arrival_) arrival_->cancel();
  walkNextLeg();
}

void HallScene::walkNextLeg() {
  const auto avatar = playerRole_;
  avatar->off(GameEvent::MOVE_DIRECTION_CHANGED, this, &HallScene::onAvatarDirection);
  const auto& moves = avatar->moveMgr();
  while (!movePosList_.empty()) {
    const Point point = movePosList_.front();
    movePosList_.erase(movePosList_.begin());
    moves->stopMove();
    if (moves->moveTo(point)) {
      avatar->on(GameEvent::MOVE_DIRECTION_CHANGED, this, &HallScene::onAvatarDirection);
      return;
    }
    // It stands on this point already: on to the next one.
  }
  // There already. The callback never runs inside the call that started the walk.
  arrival_ = pelor::juggler().delayCall({this, &HallScene::arrive}, 0);
}

void HallScene::onAvatarDirection() {
  const auto avatar = playerRole_;
  if (!avatar || avatar->moveMgr()->moveDirection() != MoveManager::MOVEDIRECTION_STOP) return;
  avatar->off(GameEvent::MOVE_DIRECTION_CHANGED, this, &HallScene::onAvatarDirection);
  if (!movePosList_.empty()) return walkNextLeg();
  arrive();
}

void HallScene::arrive() {
  const Value arg = gointToFunctionCallbackArg_;
  if (const auto callback = dropWalk()) callback(arg);
}

Callback<void(const Value&)> HallScene::dropWalk() {
  movePosList_.clear();
  gointToFunctionCallbackArg_ = {};
  if (arrival_) arrival_->cancel();
  arrival_.reset();
  if (playerRole_) {
    playerRole_->off(GameEvent::MOVE_DIRECTION_CHANGED, this, &HallScene::onAvatarDirection);
  }
  return std::exchange(gointToFunctionCallback_, nullptr);
}

}  // namespace pelor::ui::hall
