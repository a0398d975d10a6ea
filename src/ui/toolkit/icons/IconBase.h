#pragma once

#include <map>
#include <string>

#include "engine/controls/Control.h"
#include "engine/display/Image.h"
#include "game/data/DisplayData.h"

namespace pelor {

class ImageNumbers;

/// The icon of an item, hero, currency, gem or life stone: a picture in a quality frame, with a
/// mask, a count and a selection mark. Without a record it is an empty border.
///
/// Its size is that of the picture, which border and frame overhang. It does not watch its record:
/// set the data again when that has changed.
class IconBase : public Control {
 public:
  static constexpr const char* ITEM_BACKGROUND = "icon/border";
  static constexpr const char* ROLE_BACKGROUND = "roleIcon/border";
  static constexpr const char* GEM_BACKGROUND = "gemIcon/gem_iconborder";
  static constexpr const char* TALENT_BACKGROUND = "roletalent/talent_bg";
  static constexpr double DefaultScale = 0.9;

  explicit IconBase(std::string bgUrl = ITEM_BACKGROUND);
  ~IconBase() override;

  /// A plain icon that shows `data`.
  static Ref<IconBase> of(const Ref<IiconBaseData>& data, double scaleOff = DefaultScale);

  const Ref<IiconBaseData>& data() const { return data_; }
  /// A record whose sheet row is missing is traced as a fault, and shows as the empty border.
  void setData(Ref<IiconBaseData> data);
  /// Shows these pictures, whatever the record. A quality below 1 has no frame.
  void setImageInfo(std::string iconUrl, int quality = 0, std::string qualityUrl = "",
                    std::string maskurl = "", int count = 0);

  /// Scales the pictures, but not the count.
  double scaleOff() const { return scaleOff_; }
  void setScaleOff(double scale) { change(scaleOff_, scale, Invalid::Data); }
  /// The smallest count that is shown; 2 at first.
  int minShowCount() const { return minShowCount_; }
  void setMinShowCount(int count) { change(minShowCount_, count, INVALIDATION_FLAG_TEXT); }
  void hideCount();
  /// Tints the picture.
  Rgb iconColor() const { return iconColor_; }
  void setIconColor(Rgb color) { change(iconColor_, color, Invalid::Data); }
  /// Off, picture, frame, mask and count are hidden.
  bool isAlpha() const { return isAlpha_; }
  void setIsAlpha(bool shown) { change(isAlpha_, shown, Invalid::State); }
  /// Shows the record's grey picture.
  bool isDisabled() const { return isDisabled_; }
  void setDisabled(bool disabled);
  /// Whether the selection mark is shown.
  bool enabledImage() const { return enabledImage_; }
  void setEnabledImage(bool shown);

  /// Of the picture alone.
  double alpha() const override { return pictureAlpha_; }
  void setAlpha(double alpha) override;

  double width() const override { return iconSize_ * scaleOff_; }
  double height() const override { return iconSize_ * scaleOff_; }
  /// The size of the frame.
  double maxWidth() const { return frameSize_ * scaleOff_; }
  double maxHeight() const { return frameSize_ * scaleOff_; }

  /// The only way to add a child: it lies above those of lower slots and below those of higher
  /// ones. Throws if the slot is taken. Removing or disposing the child frees it.
  void addToSlot(const Ref<DisplayObject>& child, int slot);

 protected:
  static constexpr InvalidationFlag INVALIDATION_FLAG_TEXT = "text";

  enum Slot { BorderSlot = 1, PictureSlot, FrameSlot, MaskSlot, CountSlot, SelectionSlot };

  /// What the record, or `setImageInfo`, says is to be drawn.
  struct Pictures {
    std::string url;
    int quality = 0;
    std::string qualityUrl;
    std::string maskUrl;

    bool operator==(const Pictures&) const = default;
  };

  /// The sides of picture and frame, before `scaleOff`.
  IconBase(std::string bgUrl, double iconSize, double frameSize);

  /// Takes what is to be shown from the record, which may be absent.
  virtual void readData(const Ref<IiconBaseData>& data);
  /// Adds the images, after the old ones have gone.
  virtual void refreshIcon();
  virtual void refreshLabelData();
  virtual void layoutContent();
  virtual int selectionSlot() const { return SelectionSlot; }

  // For `refreshIcon`. Each is a centred square, `side` long before `scaleOff`.
  void addBorder(double side, int slot);
  void addPicture(double side, int slot);
  void addFrame();
  void addMask(const std::string& path, double side);

  /// For `refreshLabelData`: shows "lv" and a level in place of the count, or nothing if it is
  /// empty.
  void showLevelGlyphs(const std::string& level);

  const Pictures& pictures() const { return pictures_; }
  int count() const { return count_; }
  /// Empty while no count is shown.
  const Ref<ImageNumbers>& countLabel() const { return countLabel_; }

  void draw() override;
  void onChildRemoved(DisplayObject& child) override;
  void onDispose() override;

 private:
  using Sprite::add;
  using Sprite::addChild;
  using Sprite::addChildAt;

  Ref<Image> addSquare(const std::string& path, double side, int slot);
  void showGlyphs(std::string text, char sign, const char* signKey);
  void disposeImages();
  void refreshDisplayVisiable();

  std::string bgUrl_;
  double iconSize_;
  double frameSize_;
  double scaleOff_ = DefaultScale;

  Ref<IiconBaseData> data_;
  Pictures pictures_;
  int count_ = 0;
  int minShowCount_ = 2;
  Rgb iconColor_ = kWhite;
  double pictureAlpha_ = 1;
  bool isDisabled_ = false;
  bool isAlpha_ = true;
  bool enabledImage_ = false;

  Ref<Image> border_;
  Ref<Image> picture_;
  Ref<Image> frame_;
  Ref<Image> mask_;
  Ref<Image> selectImage_;
  Ref<ImageNumbers> countLabel_;
  std::map<int, const DisplayObject*> slots_;
};

}  // namespace pelor
