/*
 * Builds a fresh type description from the class-wide key on each call.
 */
#include "data/resource/ResourceLinksListModel.h"

namespace kel::resource {

basic::MetaType ResourceLinksListModel::Type() const {
    return basic::MetaType(k_ResourceLinksListModel());
}

}  // namespace kel::resource
