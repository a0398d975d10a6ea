#pragma once

#include <vector>

#include "game/data/Row.h"
#include "ui/scene/sprites/SceneUnit.h"

namespace pelor {
class Sprite;
struct Rect;
struct SheetNPCData;
}  // namespace pelor

namespace pelor::ui::hall {

/// A standing NPC of the town. When its feature or shop is open it shows a name plate ("text", or
/// "text_d" for a shop yet to be opened), and plays a short click clip when the avatar sets out
/// toward it. The plate of a shop follows the shop's state and the player's VIP level; that of a
/// feature is decided once, when the pack arrives. A pack without those clips shows neither.
/// A figure that bears a quest mark over its head carries, in its standing clip, the anchor
/// "QuestMark" spanning the place where the mark bobs; the unit keeps an unseen box there, so that
/// the player's own name and title keep off the mark. A gate carries the anchor "Sign" spanning
/// its sign's board in the same way, where a tap takes the road.
///
/// Lifetime: the hall makes one for each NPC of the city, and disposes it with the city.
class NPCSceneUnit : public SceneUnit {
 public:
  static constexpr int kShopsAction = 902;

  explicit NPCSceneUnit(const Ref<Juggler>& juggler = nullptr);

  /// Set before `attach`.
  void setNpcData(Row<SheetNPCData> npc) { npcData_ = npc; }
  const Row<SheetNPCData>& npcData() const { return npcData_; }

  /// NPCs have no hit-point bar.
  void addHpBar() override {}
  bool isNpc() const override { return true; }

  /// Whether the NPC's feature, or its shop keeper's trade, is open to the player.
  bool isOpen() const;

  const Ref<MovieClip>& textName() const { return textName_; }
  const Ref<MovieClip>& clickClip() const { return click_; }
  /// Where the figure's quest mark bobs, unseen and taking no touches; null for a figure without
  /// one.
  const Ref<DisplayObject>& questMark() const { return questMark_; }
  /// Where a gate's sign stands, unseen and taking no touches; null for any other figure.
  const Ref<DisplayObject>& sign() const { return sign_; }

 protected:
  void mcCompleteCB(const Ref<ResLoadingGroup>& group, bool reload) override;
  void onDispose() override;

 private:
  /// The boxes over the quest mark and the sign, for a figure that bears them.
  void addUnseenBoxes();
  /// Keeps an unseen box on the figure's `anchor`, where its standing clip has one.
  void addUnseenBox(const char* anchor, Ref<DisplayObject>& box);
  void addTextName(bool isOpen);
  void removeTextName();
  void onNpcClick(const Value& npcId);
  void onMarketState(const Value& state);
  void onVip();
  void endClick();

  Row<SheetNPCData> npcData_;
  Ref<MovieClip> textName_;
  Ref<MovieClip> click_;
  Ref<DisplayObject> questMark_;
  Ref<DisplayObject> sign_;
};

/// Where the quest marks of the townsfolk among `figures` that are shown bob, in `space`.
std::vector<Rect> questMarksIn(const Sprite& figures, const DisplayObject& space);

}  // namespace pelor::ui::hall
