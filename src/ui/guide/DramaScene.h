#pragma once

#include "game/data/Row.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class GameLabel;
class Image;
class MovieClip;
class ResLoadingGroup;
class Sprite;
class TypingEffects;
struct SheetDramaData;
}  // namespace pelor

namespace pelor::ui::guide {

/// Draws one row of a story dialogue at a time, over the whole screen: a background, a spoken line
/// with its speaker, or a card that fades in and out. Every tap anywhere is a tap on the scene.
///
/// Events: `Complete` when the row is done.
class DramaScene : public SpriteButton {
 public:
  static constexpr double kStripHeight = 140;

  void update(const Row<SheetDramaData>& row);

  /// The spoken line, while a talk row shows.
  const Ref<TypingEffects>& line() const { return line_; }
  const Ref<GameLabel>& nameLabel() const { return name_; }
  const Ref<Image>& portrait() const { return portrait_; }
  const Ref<Sprite>& card() const { return card_; }
  const Ref<MovieClip>& background() const { return background_; }
  /// Whether a tap now acts on the line.
  bool listensToTaps() const { return listening_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void showBackground(const Row<SheetDramaData>& row);
  void placeBackground(const Ref<ResLoadingGroup>& group);
  void talk(const Row<SheetDramaData>& row);
  void buildStrip();
  void placePortrait(const Ref<ResLoadingGroup>& group);
  void listenToTaps();
  void onTap();
  void endTalk();
  void showCard(const Row<SheetDramaData>& row);
  void holdCard();
  void hideCard();
  void complete();

  Row<SheetDramaData> row_;
  Ref<MovieClip> background_;
  Ref<Sprite> stripHolder_;
  Ref<Sprite> strip_;
  Ref<GameLabel> name_;
  Ref<TypingEffects> line_;
  Ref<Image> portrait_;
  Ref<Sprite> card_;
  Ref<ResLoadingGroup> loading_;
  /// The portrait of the talk row before, to fade in only a new speaker.
  int lastPortrait_ = -1;
  bool listening_ = false;
};

}  // namespace pelor::ui::guide
