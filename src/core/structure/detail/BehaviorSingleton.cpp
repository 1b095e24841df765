/*
 * Writes the log lines for the outcomes of the singleton templates in the header. These functions
 * only report; the templates choose and store the instance.
 */
#include "core/structure/detail/BehaviorSingleton.h"

#include "core/debug/Logger.h"

namespace kel::structure::detail {

using debug::Logger;

// Called after the first found instance was stored, so the lookup still returns one.
void LogSingletonDuplicates(std::string_view a_tag) {
    Logger::Error(a_tag,
                  "[Singleton] Something went really wrong  - there should never be more than 1 "
                  "singleton! Reopening the scene might fix it.");
}

void LogSingletonCreated(std::string_view a_tag, const std::string& a_typeName,
                         const platform::SceneObject& a_object) {
    Logger::Log(a_tag, "[Singleton] An instance of " + a_typeName +
                           " is needed in the scene, so '" + a_object.ToString() +
                           "' was created with KeepAcrossScenes.");
}

// Logged when a search finds exactly one; later lookups return the stored instance before reaching
// this.
void LogSingletonFound(std::string_view a_tag, const platform::SceneObject& a_object) {
    Logger::Log(a_tag, "[Singleton] Using instance already created: " + a_object.Name());
}

// Called before the new instance is stored, and also when the living instance is set again.
void LogSingletonReplaced(std::string_view a_tag) {
    Logger::Error(a_tag,
                  "[Singleton] Something went really wrong  - there should never be more than 1 "
                  "singleton!");
}

}  // namespace kel::structure::detail
