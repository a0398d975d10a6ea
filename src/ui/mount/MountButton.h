#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {
class GameButton;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::mount {

/// A feed button of the mount window with its price above it: the feed item of the level, or gold
/// once the items run short below level 13. A button that has turned to gold stays on gold for as
/// long as it lives, across bag changes and level-ups. A tap on the inner button is announced as
/// the button's own `Event::Triggered`; the turn to gold as `GameEvent::STATE_CHANGE`.
class MountButton : public Sprite {
 public:
  static constexpr int Single = 0;
  static constexpr int Auto = 1;
  static constexpr int Width = 130;

  /// The feed items, below level 12 and from there on.
  static constexpr int FirstFeedItem = 17;
  static constexpr int LaterFeedItem = 18;
  /// Levels from which the feed changes, from which gold is no longer offered, and the last.
  static constexpr int LaterFeedLevel = 12;
  static constexpr int NoGoldLevel = 13;
  static constexpr int MaxLevel = 15;
  static constexpr int GoldPerFeedItem = 20;

  static int feedItemOf(int level) {
    return level < LaterFeedLevel ? FirstFeedItem : LaterFeedItem;
  }

  explicit MountButton(int type) : type_(type) {}
  ~MountButton() override;

  int type() const { return type_; }
  /// The level it prices for; -1 until set. Setting another level prices again.
  int level() const { return level_; }
  void setLevel(int level);
  /// `Enums::eResourceType_Item` or `Enums::eResourceType_Gold`.
  int resType() const { return resType_; }
  /// What `FeedMount` is sent with: 1 for gold, else 0 for item 17 and 2 for item 18.
  int feedType() const;
  /// The most feeds, up to `count`, that the held items or gold pay for.
  int getCanFeedCount(int count) const;
  /// The price shown; none at the last level or without a row of the level.
  int cost() const;

  const Ref<GameButton>& button() const { return button_; }
  void setLabel(std::string label);

 protected:
  void onCreate() override;

 private:
  void price();
  /// The single feed's label: gold, or the feed item of the level.
  void showSingleLabel();
  void onBagChange();
  /// Items or gold for one feed; 0 without a row of the level.
  int feedCost() const;

  int type_;
  int level_ = -1;
  int resType_;
  int itemCount_ = 0;
  Ref<GameButton> button_;
  Ref<ResIconLabel> cost_;
};

}  // namespace pelor::ui::mount
