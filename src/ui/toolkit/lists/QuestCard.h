#pragma once

#include <string>
#include <vector>

#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {

class Button;
class GameLabel;
class IconBaseLab;
class Image;
class ResourceDB;

/// A quest's card in a list, 730 by 108: its picture, its name on the band, what to do, what it
/// gives as small icons, a count at the top right, and a button that claims the quest (the picture
/// "quest/getreward") or leads to its goal (a button with words). A subclass fills it in
/// `commitData` and answers the button in `onButton`.
class QuestCard : public DefaultListItemRenderer {
 public:
  static constexpr double Width = 730;
  static constexpr double Height = 108;

 protected:
  void initialize() override;
  void onDispose() override;

  /// Replaces the picture at the card's left.
  void showPicture(const std::string& path);
  void showTexts(const std::string& name, const std::string& description);
  /// One icon a reward, a pool that grows and shrinks with the quest shown.
  void showRewardIcons(const RecordList<ResourceDB>& rewards);
  /// The claim picture or the button with words, made anew when that changes; on either way.
  void makeButton(bool claimable);
  virtual void onButton() = 0;

  /// Empty before the first `makeButton`.
  const Ref<Button>& button() const { return button_; }
  bool isClaimButton() const { return isClaimButton_; }
  /// White at first.
  const Ref<GameLabel>& count() const { return count_; }

 private:
  Ref<Image> picture_;
  Ref<GameLabel> name_;
  Ref<GameLabel> description_;
  Ref<GameLabel> count_;
  std::vector<Ref<IconBaseLab>> rewardIcons_;
  Ref<Button> button_;
  bool isClaimButton_ = false;
};

/// A quest card for items of type T.
template <class T>
using QuestCardOf = RowOf<T, QuestCard>;

}  // namespace pelor
