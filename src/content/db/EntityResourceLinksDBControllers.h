#pragma once
// The readers of the unit, equipment and part families of the content database: the generic
// reader over the family's tables, "Stat" as their stat table and the crafting type key of the
// family as their type property.
//   UnitResourceLinksDBController       "Unit", "UnitKey", "UnitTypeKey", "UnitType"
//   EquipmentResourceLinksDBController  "Equipment", "EquipmentKey", "EquipmentTypeKey",
//                                       "EquipmentType"
//   PartResourceLinksDBController       "Part", "PartKey", "PartTypeKey", "PartType"

#include <memory>

#include "content/db/GenericResourceLinksDBController.h"
#include "core/basic/TypeName.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace vandrel::db {

class UnitResourceLinksDBController : public GenericResourceLinksDBController {
public:
    explicit UnitResourceLinksDBController(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);
};

class EquipmentResourceLinksDBController : public GenericResourceLinksDBController {
public:
    explicit EquipmentResourceLinksDBController(
        std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);
};

class PartResourceLinksDBController : public GenericResourceLinksDBController {
public:
    explicit PartResourceLinksDBController(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);
};

}  // namespace vandrel::db

KEL_TYPE_NAME(vandrel::db::UnitResourceLinksDBController,
              "KEL.Game.Vandrel.DB.UnitResourceLinksDBController")
KEL_TYPE_NAME(vandrel::db::EquipmentResourceLinksDBController,
              "KEL.Game.Vandrel.DB.EquipmentResourceLinksDBController")
KEL_TYPE_NAME(vandrel::db::PartResourceLinksDBController,
              "KEL.Game.Vandrel.DB.PartResourceLinksDBController")
