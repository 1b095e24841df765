/*
 * Holds the key operations and error reports of the store that do not depend on the stored type.
 */
#include "core/game/generic/ConfigurationSceneTransfer.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::generic {

namespace {
constexpr const char* kTag = "ConfigurationSceneTransfer";
}

bool ConfigurationSceneTransfer::ContainsConfig(const structure::Key& a_key) const {
    // This says nothing about type or content: a stored null shared pointer counts as present, yet
    // RetrieveConfig reports a cast error for it.
    return m_configurations.contains(a_key);
}

void ConfigurationSceneTransfer::RemoveConfig(const structure::Key& a_key) {
    // Shared pointers retrieved earlier keep their object alive.
    m_configurations.erase(a_key);
}

void ConfigurationSceneTransfer::logMissing(const structure::Key& a_key) {
    debug::Logger::Error(kTag, Format("Cant find key {0}", a_key));
}

void ConfigurationSceneTransfer::logCast(const structure::Key& a_key,
                                         const std::string& a_typeName) {
    debug::Logger::Error(kTag, Format("Cant cast type of {0} to {1}", a_key, a_typeName));
}

}  // namespace kel::game::generic
