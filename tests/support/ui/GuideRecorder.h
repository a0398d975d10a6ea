#pragma once

#include <map>

#include "engine/display/DisplayObject.h"
#include "ui/toolkit/common/GuideTargets.h"

namespace pelor::test {

/// Stands in for the guide: holds the control offered last for each action, until it is taken back.
class GuideRecorder : public Object, public GuideTargets {
 public:
  void TheRegistry(int actionId, const Ref<DisplayObject>& target) override {
    targets[actionId] = target;
  }
  void withdraw(int actionId, const Ref<DisplayObject>& target) override {
    if (const auto found = targets.find(actionId);
        found != targets.end() && found->second == target)
      targets.erase(found);
  }

  std::map<int, Ref<DisplayObject>> targets;
};

}  // namespace pelor::test
