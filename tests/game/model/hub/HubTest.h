#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/GameEvent.h"
#include "game/model/common/RecordLists.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// The model of a player who has entered the game.
class HubTest : public testing::Test, public TestModel {
 protected:
  HubTest() { enter(); }

  server::PushSender push() const { return server.push(); }
};

/// One field of each record.
template <class T, class Field>
std::vector<int> each(const RecordList<T>& records, Field field) {
  std::vector<int> values;
  for (const auto& record : records) values.push_back((*record).*field);
  return values;
}

}  // namespace pelor::test
