/*
 * Turns the resources of one entry into a Research, checking the inputs first, then the type, then
 * the link. Each failed check gives null.
 */
#include "headquarters/researchsystem/engine/ResearchFactory.h"

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/linksystem/DoubleLink.h"
#include "data/resource/Keys.h"
#include "headquarters/researchsystem/Keys.h"
#include "headquarters/researchsystem/Research.h"
#include "mechanics/abilities/db/ReaderSupport.h"

namespace vandrel::researchsystem::engine {

using kel::structure::Key;

kel::mvc::KComponentPtr ResearchFactory::createNewComponent(
    const Key& a_id, const kel::resource::PropertyResourcePtr& a_parameters,
    const kel::resource::ResourceLinksPtr& a_resources) {
    // Missing parameters, links or stat resource end quietly, as does a missing type below; only a
    // type that is present but not supported is logged.
    if (a_parameters == nullptr || a_resources == nullptr ||
        std::dynamic_pointer_cast<kel::resource::PropertyResource>(
            a_resources->FindResource(kel::resource::Keys::Entry().Stat)) == nullptr) {
        return nullptr;
    }
    const auto type = kel::game::capability::db::KeyValue(a_parameters->Properties(),
                                                          Keys::Type().ResearchType);
    if (!type) {
        return nullptr;
    }
    if (*type != Keys::Type().EnableResearch && *type != Keys::Type().EnableUnitSet) {
        kel::debug::Logger::Error("ResearchFactory",
                                  kel::Format("ResearchFactory cant create Research for type {0}",
                                              *type));
        return nullptr;
    }
    // Starts as a link made from the entry's own id alone, which stays in use when no link is
    // stored.
    kel::linksystem::DoubleLink<Key> link(a_id);
    // The cast gives null both for an absent property and for one holding another value type, so
    // either case keeps the default link.
    const auto stored = std::dynamic_pointer_cast<kel::basic::Property<kel::linksystem::DoubleLink<Key>>>(
        a_parameters->Properties().Property(Keys::Research().ResearchLink));
    if (stored != nullptr) {
        link = stored->Value();
    }
    return kel::basic::KObject::Make<Research>(a_id, *type, std::move(link), a_resources);
}

}  // namespace vandrel::researchsystem::engine
