/*
 * Routes a received remote call to the handler registered under its method name, and keeps the
 * objects that can receive such calls by id. A dispatch ends either with the handler having run or
 * on one shared refusal path, whether the method was unknown or the arguments did not fit. The
 * registry shares ownership with its callers, so an object removed from it lives on while someone
 * still holds it.
 */
#include "platform/multiplayer/NetworkedObject.h"

namespace platform::multiplayer {

bool NetworkedObject::Dispatch(const RemoteCallContext& a_context, const std::string& a_method,
                               const std::vector<Value>& a_arguments, std::string* a_error) const {
    // Collected locally, so that the refusal handler gets the reason even when the caller passed
    // no a_error.
    std::string reason;
    auto it = m_handlers.find(a_method);
    if (it == m_handlers.end()) {
        reason = "no handler for the method";
    } else {
        // A copy, so that a handler may replace its own registration.
        Erased handler = it->second;
        if (handler(a_context, a_arguments, &reason)) {
            return true;
        }
    }
    if (a_error) {
        *a_error = reason;
    }
    if (m_onRefused) {
        // A copy, as above.
        RefusalHandler refused = m_onRefused;
        refused(a_context, a_method, reason);
    }
    return false;
}

std::shared_ptr<NetworkedObject> NetworkedObjectRegistry::Add(std::int32_t a_id,
                                                              std::int32_t a_owner,
                                                              std::string a_path) {
    if (m_objects.count(a_id) != 0) {
        return nullptr;
    }
    auto object = std::make_shared<NetworkedObject>(a_id, a_owner, std::move(a_path));
    m_objects.emplace(a_id, object);
    return object;
}

std::shared_ptr<NetworkedObject> NetworkedObjectRegistry::Find(std::int32_t a_id) const {
    auto it = m_objects.find(a_id);
    return it == m_objects.end() ? nullptr : it->second;
}

bool NetworkedObjectRegistry::Remove(std::int32_t a_id) {
    return m_objects.erase(a_id) != 0;
}

}  // namespace platform::multiplayer
