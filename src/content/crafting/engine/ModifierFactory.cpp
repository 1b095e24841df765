/*
 * Answers each request for a component with a null pointer, without looking at the key, parameters
 * or links.
 */
#include "content/crafting/engine/ModifierFactory.h"

namespace vandrel::crafting::engine {

kel::mvc::KComponentPtr ModifierFactory::createNewComponent(
    const kel::structure::Key& /*a_id*/, const kel::resource::PropertyResourcePtr& /*a_parameters*/,
    const kel::resource::ResourceLinksPtr& /*a_resources*/) {
    return nullptr;
}

}  // namespace vandrel::crafting::engine
