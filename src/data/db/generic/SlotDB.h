#pragma once
// SlotDB: a pair table of slots (key, value, type), read and written as an IdPairDB.

#include "data/db/generic/IdPairDB.h"

namespace kel::db::generic {

class SlotDB : public IdPairDB {
public:
    using IdPairDB::IdPairDB;
};

}  // namespace kel::db::generic
