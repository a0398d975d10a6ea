#pragma once

#include <algorithm>
#include <vector>

#include "game/records/ObjBase.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class ComposeContend;
class IconBase;
class IiconBaseData;
class Image;
class ScrollContainer;

/// One entry of a compose trail's strip: a small icon without a count, on "icon/selectcompose"
/// for the entry shown and on "icon/compose", with an arrow to the next, for the others. Items
/// show at 0.52 and role talents at 0.47; an item without a row shows an empty frame.
class ComposetIcon : public SpriteButton {
 public:
  static constexpr double ItemScale = 0.52;
  static constexpr double TalentScale = 0.47;

  void setEntry(Ref<IiconBaseData> entry, bool selected);
  const Ref<IiconBaseData>& entry() const { return entry_; }
  bool isSelected() const { return selected_; }

  double width() const override { return selected_ ? 45 : 50; }
  double height() const override { return 50; }

 private:
  Ref<IiconBaseData> entry_;
  bool selected_ = false;
  Ref<IconBase> icon_;
  Ref<Image> arrow_;
};

/// The frame of a compose trail beside a tooltip: its background, and at its head a strip that
/// scrolls sideways with one `ComposetIcon` for each entry of the trail, the last one selected.
/// What stands under the strip is the derived pane's.
class ComposeTrailPane : public SpritePane {
 public:
  static constexpr double Width = 254;
  static constexpr double Height = 354;

  const std::vector<Ref<ComposetIcon>>& crumbs() const { return crumbs_; }
  /// Holds the icons, and scrolls to the last.
  const Ref<ScrollContainer>& strip() const { return strip_; }

  /// The entries up to the last place of the one at `position`, so that an entry that stands
  /// twice is cut back to where it was last; all of them for a position outside the trail.
  template <class Entry>
  static std::vector<Entry> cutBack(const std::vector<Entry>& trail, int position) {
    if (position < 0 || position >= static_cast<int>(trail.size())) return trail;
    const auto last = std::find(trail.rbegin(), trail.rend(), trail[position]);
    return {trail.begin(), last.base()};
  }

 protected:
  ComposeTrailPane() : SpritePane(Width, Height) {}

  void onCreate() override;
  void onDispose() override;

  /// One icon for each entry, the icons there are used again; a tap on one calls `onCrumb`.
  void showCrumbs(const std::vector<Ref<IiconBaseData>>& entries);
  /// A tap on the icon at that place of the trail.
  virtual void onCrumb(int position) = 0;
  /// Takes the content under the strip down, as another takes its place. Replaced for a tap on a
  /// button of its own, it holds that button's spot: a recipe's Compose comes back where the
  /// sources' Return stood.
  static void dropContent(Ref<ComposeContend>& content);

 private:
  Ref<ScrollContainer> strip_;
  std::vector<Ref<ComposetIcon>> crumbs_;
};

}  // namespace pelor
