/*
 * Hands out each key table by const reference to its Singleton instance, so callers share one set
 * of keys instead of building their own, and cannot change it through that reference.
 */
#include "battlefield/game/configuration/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::game::configuration {

const Keys::TableKeys& Keys::Table() {
    return structure::Singleton<TableKeys>::Instance();
}
const Keys::ColumnKeys& Keys::Column() {
    return structure::Singleton<ColumnKeys>::Instance();
}
const Keys::QueryKeys& Keys::Query() {
    return structure::Singleton<QueryKeys>::Instance();
}
const DeckSystemKeys::DeckSystemTypeKeys& DeckSystemKeys::Types() {
    return structure::Singleton<DeckSystemTypeKeys>::Instance();
}

}  // namespace kel::game::configuration
