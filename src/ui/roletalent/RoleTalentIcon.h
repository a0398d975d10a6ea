#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {
class Image;
class Role;
class RoleTalent;
class TalentIcon;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::roletalent {

/// One node of a hero's role-talent tree, at a fixed place of the tree: the talent in the frame of
/// its row, a lock while the hero's group has no talent there, the arrow from the node it follows,
/// and a mark while the hero is far enough on to raise it.
///
/// A tap on a talent that exists opens its level-up pop-up; every level gained there redraws the
/// node and calls `levelGained`.
class RoleTalentIcon : public Sprite {
 public:
  static constexpr int Nodes = 9;
  /// The side of a node's frame as drawn.
  static constexpr double Side = 63;

  struct Place {
    int column;
    int row;
  };
  static constexpr Place Position[Nodes] = {{0, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2},
                                            {2, 2}, {0, 3}, {1, 3}, {2, 3}};

  explicit RoleTalentIcon(int index);
  ~RoleTalentIcon() override;

  /// Takes the node's talent from the hero and redraws.
  void setRole(Ref<Role> role);

  int index() const { return index_; }
  /// Absent for a hero without this node.
  const Ref<RoleTalent>& talent() const { return talent_; }
  /// Whether the hero is far enough on to raise the talent, whatever it costs.
  static bool canLevel(const RoleTalent& talent);

  const Ref<TriggeredIcon>& icon() const { return icon_; }
  bool showsLock() const { return lock_ != nullptr; }
  bool showsMark() const { return mark_ != nullptr; }
  /// Empty for the first node.
  const Ref<Image>& connector() const { return connector_; }
  /// The picture of the connector: lit while the talent is within the hero's reach.
  std::string connectorUrl() const;

  Callback<void()> levelGained;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void redraw();
  void showConnector(bool reached);
  void onTap();
  void onLevel();

  int index_;
  Ref<Role> role_;
  Ref<RoleTalent> talent_;
  Ref<TalentIcon> talentIcon_;
  Ref<TriggeredIcon> icon_;
  Ref<Image> lock_;
  Ref<Image> mark_;
  Ref<Image> connector_;
  bool connectorReached_ = false;
};

}  // namespace pelor::ui::roletalent
