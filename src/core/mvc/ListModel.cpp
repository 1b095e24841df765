/*
 * Makes the type key on first call and never frees it, so references outlive static destruction.
 */
#include "core/mvc/ListModel.h"

namespace kel::mvc::detail {

const structure::Key& ListModelTypeKey() {
    static const structure::Key* s_key = new structure::Key("EntryLinksListModel");
    return *s_key;
}

}  // namespace kel::mvc::detail
