/*
 * Hands out the two key tables, each as one shared instance from Singleton.
 */
#include "data/db/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::db {

const Keys::DBKeys& Keys::DB() {
    return structure::Singleton<DBKeys>::Instance();
}
const Keys::KeyDBKeys& Keys::KeyDB() {
    return structure::Singleton<KeyDBKeys>::Instance();
}

}  // namespace kel::db
