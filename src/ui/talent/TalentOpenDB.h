#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "game/data/Row.h"
#include "game/data/sheets/SheetTalentNamesData.h"
#include "game/records/TalentDB.h"

namespace pelor::ui::talent {

/// What a talent cell shows: the talent's name row, and its record once opened.
class TalentOpenDB : public Object {
 public:
  TalentOpenDB(Row<SheetTalentNamesData> model, Ref<TalentDB> talentDB)
      : model_(std::move(model)), talentDB_(std::move(talentDB)) {}

  /// The slot number, from 1.
  int ID() const { return model_->ID; }
  const Row<SheetTalentNamesData>& model() const { return model_; }
  const Ref<TalentDB>& talentDB() const { return talentDB_; }
  void setTalentDB(Ref<TalentDB> talent) { talentDB_ = std::move(talent); }
  const std::string& name() const { return model_->Name; }
  /// The hero level that opens the slot; 0 without a price row.
  int openLevel() const;

 private:
  Row<SheetTalentNamesData> model_;
  Ref<TalentDB> talentDB_;
};

}  // namespace pelor::ui::talent
