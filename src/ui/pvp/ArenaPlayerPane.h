#pragma once

#include "engine/base/Callback.h"
#include "engine/display/Sprite.h"

namespace pelor {
class ArenaPlayerDB;
class GameButton;
class GameLabel;
class Image;
class PlayerIcon;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::pvp {

class ArenaTriggeredSprite;

/// An opponent's card in the arena: a head that shows the opponent's defence when tapped, name,
/// rank and combat power, and a challenge button that calls back with the card's rank.
///
/// The first opponent shows at once; each later one replaces the last with a slide: the old face
/// drops away as a still picture while the new one falls into place. The card always ends on the
/// opponent set last.
class ArenaPlayerPane : public Sprite {
 public:
  static constexpr double Width = 150;
  static constexpr double Height = 188;

  explicit ArenaPlayerPane(Callback<void(int rank)> click);
  ~ArenaPlayerPane() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  const Ref<ArenaPlayerDB>& data() const { return record_; }
  void setData(Ref<ArenaPlayerDB> record);

  const Ref<ArenaTriggeredSprite>& head() const { return head_; }
  const Ref<GameButton>& challengeButton() const { return challenge_; }
  const Ref<GameLabel>& nameLabel() const { return name_; }
  /// The still picture of the face before, while it drops away.
  const Ref<Image>& snapshot() const { return snapshot_; }

 protected:
  void onCreate() override;

 private:
  void update();
  void dropIn();

  Callback<void(int rank)> click_;
  Ref<ArenaPlayerDB> record_;
  Ref<Sprite> content_;
  Ref<ArenaTriggeredSprite> head_;
  Ref<PlayerIcon> portrait_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> rank_;
  Ref<TitleLabel> power_;
  Ref<GameButton> challenge_;
  Ref<Image> snapshot_;
};

}  // namespace pelor::ui::pvp
