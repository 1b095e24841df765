#include "data/resource/ResourceLinksListModel.h"

namespace kel::resource {

const structure::Key& ResourceLinksListModel::k_ResourceLinksListModel() {
    static const structure::Key* s_key = new structure::Key("ResourceLinksListModel");
    return *s_key;
}

basic::MetaType ResourceLinksListModel::Type() const {
    return basic::MetaType(k_ResourceLinksListModel());
}

}  // namespace kel::resource
