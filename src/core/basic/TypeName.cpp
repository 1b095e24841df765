/*
 * Maps C++ types to their declared names in one process-wide table behind a mutex. The template
 * TypeFullName fills it the first time a type is asked for, and the run-time lookup falls back to
 * the demangled C++ name.
 */
#include "core/basic/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace kel {

namespace {

struct Registry {
    std::mutex lock;
    std::unordered_map<std::type_index, std::string_view> names;
};

Registry& TheRegistry() {
    // Left allocated so that destructors of static objects can still look names up at exit.
    static Registry* s_registry = new Registry();  // never destroyed
    return *s_registry;
}

}  // namespace

namespace detail {

std::string_view RegisterTypeName(const std::type_info& a_type, std::string_view a_name) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    // The first name registered for a type stays. Only the view is stored, so its text must
    // outlive the table, as a string literal does.
    registry.names.emplace(std::type_index(a_type), a_name);
    return a_name;
}

std::string CppTypeName(const std::type_info& a_type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(a_type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(a_type.name());
}

}  // namespace detail

std::string TypeFullName(const std::type_info& a_type) {
    Registry& registry = TheRegistry();
    {
        std::lock_guard guard(registry.lock);
        const auto found = registry.names.find(std::type_index(a_type));
        if (found != registry.names.end()) {
            return std::string(found->second);
        }
    }
    return detail::CppTypeName(a_type);
}

}  // namespace kel
