#pragma once

#include "engine/controls/Control.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

class Image;
class Role;

/// A hero's name drawn as a picture, followed by the picture of its step within its quality
/// colour, the two centred in a fixed width. It loads only when the name or the step changes, and
/// the latest hero's pictures are the ones shown.
class PartnerName : public Control {
 public:
  explicit PartnerName(double w);
  ~PartnerName() override;

  const Ref<Role>& role() const { return role_; }
  /// Never none.
  void setRole(Ref<Role> role);

  /// The number of the step picture for a quality level: 0 for none.
  static int suffixOf(int qualityLevel);

 protected:
  void draw() override;
  void onDispose() override;

 private:
  void load();
  void loaded(const Ref<ResLoadingGroup>& group);

  double w_;
  Ref<Role> role_;
  int roleId_ = 0;
  int roleLevel_ = 0;
  LatestLoad loadingGroup_;
  Ref<Image> nameImg_;
  Ref<Image> levelImg_;
  double measurew_ = 0;
};

}  // namespace pelor
