#pragma once
// Scene messages: a call sent to a scene object, reaching each behaviour on it that
// implements the message's receiver interface.
//
// SendMessage(object, name, &IReceiver::Operation, args...) calls the operation on every
// behaviour of the object itself (not its children) that derives from IReceiver, in add
// order, whether the behaviour is enabled or not, and answers how many it reached. An
// object that is not active in the hierarchy (its behaviours may never have woken) or that
// is being destroyed gets nothing, with an engine warning; so does an object without a
// receiver. An exception escaping one receiver goes to the log hook's exception path with
// that behaviour as context, and the next receiver is still called. The name only serves
// the warnings.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace platform {

template <class Receiver, class... Params, class... Args>
std::size_t SendMessage(SceneObject& a_object, std::string_view a_name,
                        void (Receiver::*a_operation)(Params...), const Args&... a_args) {
    if (!a_object.ActiveInHierarchy() || a_object.IsBeingDestroyed()) {
        LogWarning("Message '" + std::string(a_name) + "' was not sent: the scene object '" +
                   a_object.Name() + "' is inactive or being destroyed");
        return 0;
    }
    // Held as references: a receiver may destroy the others (or the object) at once.
    std::vector<Ref<Behavior>> receivers;
    for (Receiver* receiver : a_object.GetBehaviors<Receiver>()) {
        receivers.emplace_back(dynamic_cast<Behavior*>(receiver));
    }
    std::size_t reached = 0;
    for (const Ref<Behavior>& held : receivers) {
        Behavior* behaviour = held.Get();
        if (behaviour == nullptr) {
            continue;
        }
        ++reached;
        try {
            (dynamic_cast<Receiver*>(behaviour)->*a_operation)(a_args...);
        } catch (...) {
            LogException(std::current_exception(), behaviour);
        }
    }
    if (reached == 0) {
        LogWarning("Message '" + std::string(a_name) + "' to the scene object '" + a_object.Name() +
                   "' has no receiver");
    }
    return reached;
}

// The receiver of the message "InitAndStart" with three texts (a slot description gets its
// name, type and detail texts so).
class IInitAndStartReceiver {
public:
    static constexpr std::string_view kMessage = "InitAndStart";

    virtual void InitAndStart(const std::string& a_first, const std::string& a_second,
                              const std::string& a_third) = 0;

protected:
    IInitAndStartReceiver() = default;
    IInitAndStartReceiver(const IInitAndStartReceiver&) = default;
    IInitAndStartReceiver& operator=(const IInitAndStartReceiver&) = default;
    ~IInitAndStartReceiver() = default;
};

// Sends "InitAndStart" with the three texts; the number of receivers reached.
inline std::size_t SendInitAndStart(SceneObject& a_object, const std::string& a_first,
                                    const std::string& a_second, const std::string& a_third) {
    return SendMessage(a_object, IInitAndStartReceiver::kMessage,
                       &IInitAndStartReceiver::InitAndStart, a_first, a_second, a_third);
}

}  // namespace platform
