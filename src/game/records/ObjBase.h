#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace pelor {

class ByteReader;

/// Any slot of a list that the server sent may be absent.
template <class T>
using RecordList = std::vector<Ref<T>>;

/// The root of every wire record.
///
/// Records are declared in schema/records, under the server's names. Their fields are public: the
/// model and the screens share a record and change it in place.
class ObjBase : public Object {
 public:
  /// Reads the fields in wire order, the parent's first, and looks up the record's sheet rows.
  /// Throws `Error` if the bytes run out. A missing row only leaves its field empty.
  virtual void deserialize(ByteReader& /*in*/) {}
};

}  // namespace pelor
