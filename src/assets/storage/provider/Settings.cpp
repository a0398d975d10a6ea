/*
 * Keeps the settings in one object for the whole process, which the setters trace and overwrite
 * and the getters read.
 */
#include "assets/storage/provider/Settings.h"

#include "engine/base/Trace.h"

namespace pelor {
namespace {

struct State {
  bool inReview = true;
  std::optional<std::string> serverListUrl;
} state;

}  // namespace

bool Settings::inReview() {
  return state.inReview;
}

const std::optional<std::string>& Settings::serverListUrl() {
  return state.serverListUrl;
}

void Settings::setInReview(bool inReview) {
  trace("inReview:{}", inReview);
  state.inReview = inReview;
}

void Settings::setServerListUrl(std::string url) {
  trace("sl_url:{}", url);
  state.serverListUrl = std::move(url);
}

void Settings::reset() {
  // Brings back the initial values above: review mode on and no list address.
  state = {};
}

}  // namespace pelor
