/*
 * Presents a (type, amount, argument) record for display. The type decides how the argument is
 * read: as a hero id, an item id or a life stone id; any other type is a currency and falls back
 * to its resource type row. The display methods go through `iIcondata`, which builds the icon on
 * demand and keeps it. `deserialize` and `setValue` therefore drop the kept icon, and new code
 * that changes `Type` or `Arg` must do the same.
 */
#include "game/records/ResourceDB.h"

#include "game/data/Enums.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/IconPaths.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/Role.h"

namespace pelor {
namespace {

constexpr int currencyQuality = 1;

Ref<IiconBaseData> makeIcon(int type, int arg) {
  // A hero comes with the stars that it starts with, as its reveal shows it.
  if (type == Enums::eResourceType_PARTNER) {
    const auto hero = SheetPartnerInfoData::findByPK(arg);
    return Role::RoleDB(arg, 1, 1, hero ? hero->InitStarLevel : 1);
  }
  if (type == Enums::eResourceType_Item) return ItemDB::Item(arg);
  if (type == Enums::eResourceType_Life) return LifeDB::create(arg);
  return nullptr;
}

// 45 is the answer for four stars and above, and also for 0 or a negative count, which match no
// case.
int soulStonesForHero(int initialStars) {
  if (initialStars == 1) return 5;
  if (initialStars == 2) return 10;
  if (initialStars == 3) return 30;
  return 45;
}

}  // namespace

Ref<ResourceDB> ResourceDB::create(int type, int num, int arg) {
  auto resource = make<ResourceDB>();
  resource->setValue(type, num, arg);
  return resource;
}

void ResourceDB::deserialize(ByteReader& in) {
  ResourceDBBase::deserialize(in);
  icon_.reset();
}

void ResourceDB::setValue(int type, int num, int arg) {
  Type = type;
  Num = num;
  Arg = arg;
  icon_.reset();
}

Ref<IiconBaseData> ResourceDB::iIcondata() const {
  // A currency has no icon, so null is never remembered and `makeIcon` runs again at each call.
  if (!icon_) icon_ = makeIcon(Type, Arg);
  return icon_;
}

Row<SheetResourceTypeData> ResourceDB::sheet() const {
  return SheetResourceTypeData::findByPK(Type);
}

std::string ResourceDB::desc() const {
  if (Type == Enums::eResourceType_PARTNER) return SheetRoleData::findByPK(Arg)->Desc;
  if (Type == Enums::eResourceType_Item) return SheetItemData::findByPK(Arg)->Desc;
  if (Type == Enums::eResourceType_Life) return SheetLifeData::findByPK(Arg)->desc;
  return sheet()->Desc;
}

Ref<ResourceDB> ResourceDB::changeDB() {
  // A hero record with a negative `Num` is the one that turns into stones. Only the sign counts:
  // for a hero that starts with three stars, -1 and -2 both give 30 of its soul stone.
  if (Type != Enums::eResourceType_PARTNER || Num >= 0) return this;
  const auto hero = SheetPartnerInfoData::findByPK(Arg);
  return create(Enums::eResourceType_Item, soulStonesForHero(hero->InitStarLevel),
                hero->SoulStoneID);
}

std::string ResourceDB::name() const {
  const auto named = refCast<IName>(iIcondata());
  return named ? named->name() : sheet()->Name;
}

int ResourceDB::qualitycolor() const {
  const auto icon = iIcondata();
  return icon ? icon->qualitycolor() : currencyQuality;
}

std::string ResourceDB::url(bool disabled) const {
  const auto icon = iIcondata();
  return icon ? icon->url(disabled) : IconPaths::item(sheet()->shap);
}

std::string ResourceDB::qualityurl() const {
  const auto icon = iIcondata();
  return icon ? icon->qualityurl() : IconPaths::itemFrame(currencyQuality);
}

std::string ResourceDB::maskurl() const {
  const auto icon = iIcondata();
  return icon ? icon->maskurl() : std::string();
}

}  // namespace pelor
