#include "data/resource/ResourceCompletable.h"

namespace kel::resource {

basic::MetaType ResourceCompletable::Type() const {
    static const structure::Key* s_key = new structure::Key("ResourceCompletable");
    return basic::MetaType(*s_key);
}

}  // namespace kel::resource
