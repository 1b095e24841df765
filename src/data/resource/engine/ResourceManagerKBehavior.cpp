/*
 * Holds the log calls of the view template outside its header, which thus includes neither the
 * logger nor the formatter. Absent records are warnings because binding goes on without them; a
 * component of the wrong kind is an error because the binding is refused.
 */
#include "data/resource/engine/ResourceManagerKBehavior.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::resource::engine::detail {

using mvc::engine::KComponentKBehavior;

void LogNoRecords(const structure::Key& a_managerId) {
    debug::Logger::Warning(KComponentKBehavior::k_KComponentKBehavior(),
                           Format("cant init {0} from ResourceManagerKBehavior", a_managerId));
}

// The index is the zero-based place in the record list, not in the manager: for A, none, B it
// reads 1, and B becomes the manager's second resource.
void LogEmptyRecord(const structure::Key& a_managerId, std::size_t a_index) {
    debug::Logger::Warning(
        KComponentKBehavior::k_KComponentKBehavior(),
        Format("cant init {0} from ResourceManagerKBehavior: record {1} is empty", a_managerId,
               a_index));
}

void LogNoManager(const basic::IKELType& a_view, const basic::IKELType& a_component,
                  const std::string& a_resourceType) {
    debug::Logger::Error(
        KComponentKBehavior::k_KComponentKBehavior(),
        Format("cant set component of {0} with {1}; it is no ResourceManager of {2}",
               a_view.Type().ObjectName(), a_component.Type().ObjectName(), a_resourceType));
}

}  // namespace kel::resource::engine::detail
