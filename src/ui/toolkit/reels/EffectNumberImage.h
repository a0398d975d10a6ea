#pragma once

#include <climits>
#include <string>
#include <vector>

#include "engine/controls/Control.h"

namespace pelor {

class ResLoadingGroup;
class RunNumber;

/// An odometer: a row of `RunNumber` columns that rolls to a number given as text. The rightmost
/// column makes at least one extra turn and stops first, the leftmost last; then it reports once.
///
/// The columns are built once the pictures have loaded, and built anew, rolling from the start,
/// on any later change of the texts, `maxNumber`, `imageDistace`, `delayTime` or height. Until
/// then it has no columns and `isRuning` is false. Set the keys first: without them every text is
/// refused.
///
/// Events: `Complete`, once per build, when its last column stops.
class EffectNumberImage : public Control {
 public:
  static constexpr int ALL_DIGITS = INT_MAX;

  /// `gap` is the room after each column.
  explicit EffectNumberImage(double gap = 0) : gap_(gap) {}

  /// Key i is loaded from path i. Lists of different lengths are ignored.
  void updateImageInfo(std::vector<std::string> keyList, std::vector<std::string> urlList);

  /// The number shown at the start, in keys; empty: each column starts as far below its end entry
  /// as the largest end entry lies above key 0. A text with a character that is not a key, or the
  /// text already set, is ignored.
  const std::string& startNum() const { return startNum_; }
  void setStartNum(const std::string& text);
  const std::string& endNum() const { return endNum_; }
  void setEndNum(const std::string& text);
  /// How many columns, keeping the last characters; `ALL_DIGITS`: as many as the longer text has.
  int maxNumber() const { return maxNumber_; }
  void setMaxNumber(int columns);
  double imageDistace() const { return imageDistace_; }
  void setImageDistace(double distance);
  /// The least number of extra turns of the leftmost column.
  int delayTime() const { return delayTime_; }
  void setDelayTime(int turns);
  void setHeight(double height) override;

  bool isRuning() const;
  const std::vector<Ref<RunNumber>>& columns() const { return columns_; }

 protected:
  void onDispose() override;

 private:
  bool isKeyText(const std::string& text) const;
  int keyIndex(char character) const;
  /// The key indexes of the last `count` characters, padded in front with key 0.
  std::vector<int> entries(const std::string& text, int count) const;
  void onLoaded();
  void build();
  void onColumnComplete();

  double gap_;
  std::vector<std::string> keyList_;
  std::string startNum_;
  std::string endNum_;
  int maxNumber_ = ALL_DIGITS;
  double imageDistace_ = 0;
  bool hasDistance_ = false;
  int delayTime_ = 0;
  Ref<ResLoadingGroup> group_;
  bool loaded_ = false;
  std::vector<Ref<RunNumber>> columns_;
  bool reported_ = false;
};

/// An odometer over the digit pictures "nums/8/0" to "9", rolling from the derived start to
/// `digits`, with at least `columns` columns and one for each digit beyond (an odometer keeps
/// only its last digits), and at least `delay` extra turns of its leftmost column.
Ref<EffectNumberImage> makeDigitReel(const std::string& digits, double gap, int columns,
                                     double height, double distance, int delay = 0);

}  // namespace pelor
