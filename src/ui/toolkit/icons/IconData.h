#pragma once

#include "engine/base/Object.h"
#include "game/data/DisplayData.h"
#include "game/records/IconPaths.h"

namespace pelor {

/// What an icon shows of a picture that no game record describes.
class IconData : public Object, public IiconBaseData, public IName {
 public:
  explicit IconData(std::string url = "", int quality = 0, int count = 1, double off = 0)
      : url_(std::move(url)), quality_(quality), count_(count), off_(off) {}

  void seturl(std::string url) { url_ = std::move(url); }
  void setQualitycolor(int quality) { quality_ = quality; }
  void setCountNum(int count) { count_ = count; }
  void setName(std::string name) { name_ = std::move(name); }
  /// An offset for the record's owner; icons ignore it.
  double off() const { return off_; }
  void setOff(double off) { off_ = off; }

  std::string url(bool /*disabled*/) const override { return url_; }
  int qualitycolor() const override { return quality_; }
  std::string qualityurl() const override { return IconPaths::itemFrame(quality_); }
  std::string maskurl() const override { return {}; }
  int countNum() const override { return count_; }
  std::string name() const override { return name_; }
  int qualityLevel() const override { return 0; }

 private:
  std::string url_;
  int quality_;
  int count_;
  double off_;
  std::string name_;
};

}  // namespace pelor
