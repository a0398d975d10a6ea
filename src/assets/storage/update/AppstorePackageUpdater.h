#pragma once

#include <string>

#include "assets/storage/update/IAppUpdater.h"
#include "engine/base/Ref.h"

namespace pelor {

class IUpdaterUI;

/// Sends the player to the application's store page, by way of the update portal.
class AppstorePackageUpdater : public Object, public IAppUpdater {
 public:
  explicit AppstorePackageUpdater(Ref<IUpdaterUI> ui) : ui_(std::move(ui)) {}

  void channel(const std::string& value) override { channel_ = value; }
  void startUpdate(const std::string& url) override;

 private:
  Ref<IUpdaterUI> ui_;
  std::string channel_;
};

}  // namespace pelor
