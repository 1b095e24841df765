#pragma once
// Networked objects: an object that exists on every device of a room, made by one player
// (its owner), that receives remote calls by method name. Handlers register by method name
// with the types of their arguments; a call whose arguments are not exactly those types, or
// that names no registered method, is refused before any handler runs, and the refusal
// handler (OnRefused) hears of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/multiplayer/WireValue.h"

namespace platform::multiplayer {

// What a handler learns of the call besides its arguments.
struct RemoteCallContext {
    std::int32_t sender = 0;  // the calling player's number, stamped by the server
    std::int32_t objectId = 0;
};

// Decodes one argument of a handler's type; `kind` is the value kind it takes.
template <class T>
struct ArgumentDecoder;

template <>
struct ArgumentDecoder<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
    static bool Decode(const Value& a_value) { return a_value.AsBool(); }
};
template <>
struct ArgumentDecoder<std::int32_t> {
    static constexpr ValueKind kind = ValueKind::Int;
    static std::int32_t Decode(const Value& a_value) { return a_value.AsInt(); }
};
template <>
struct ArgumentDecoder<std::string> {
    static constexpr ValueKind kind = ValueKind::Text;
    static const std::string& Decode(const Value& a_value) { return a_value.AsText(); }
};
template <>
struct ArgumentDecoder<std::vector<std::uint8_t>> {
    static constexpr ValueKind kind = ValueKind::Bytes;
    static const std::vector<std::uint8_t>& Decode(const Value& a_value) {
        return a_value.AsBytes();
    }
};
template <>
struct ArgumentDecoder<std::vector<std::int32_t>> {
    static constexpr ValueKind kind = ValueKind::IntArray;
    static const std::vector<std::int32_t>& Decode(const Value& a_value) {
        return a_value.AsIntArray();
    }
};
template <>
struct ArgumentDecoder<WireKey> {
    static constexpr ValueKind kind = ValueKind::Key;
    static const WireKey& Decode(const Value& a_value) { return a_value.AsKey(); }
};

// The value of an argument as it is sent (the counterpart of ArgumentDecoder).
inline Value ToValue(bool a_value) {
    return Value::Bool(a_value);
}
inline Value ToValue(std::int32_t a_value) {
    return Value::Int(a_value);
}
inline Value ToValue(std::string a_value) {
    return Value::Text(std::move(a_value));
}
inline Value ToValue(const char* a_value) {
    return Value::Text(a_value);
}
inline Value ToValue(std::vector<std::uint8_t> a_value) {
    return Value::Bytes(std::move(a_value));
}
inline Value ToValue(std::vector<std::int32_t> a_value) {
    return Value::IntArray(std::move(a_value));
}
inline Value ToValue(WireKey a_value) {
    return Value::Key(std::move(a_value));
}

class NetworkedObject {
public:
    NetworkedObject(std::int32_t a_id, std::int32_t a_owner, std::string a_path)
        : m_id(a_id), m_owner(a_owner), m_path(std::move(a_path)) {}

    std::int32_t Id() const { return m_id; }
    // The number of the player who made it.
    std::int32_t Owner() const { return m_owner; }
    // The template path it was instantiated from.
    const std::string& Path() const { return m_path; }

    // Registers the handler of a method; a second registration replaces the first.
    template <class... Args, class Handler>
    void On(const std::string& a_method, Handler a_handler) {
        m_handlers[a_method] = [handler = std::move(a_handler)](
                                   const RemoteCallContext& a_context,
                                   const std::vector<Value>& a_arguments, std::string* a_error) {
            return Invoke<Args...>(handler, a_context, a_arguments, a_error,
                                   std::index_sequence_for<Args...>{});
        };
    }
    // What runs when a call is refused before any handler: the call's context, its method
    // name as received and the reason. A second registration replaces the first.
    using RefusalHandler =
        std::function<void(const RemoteCallContext&, const std::string&, const std::string&)>;
    void OnRefused(RefusalHandler a_handler) { m_onRefused = std::move(a_handler); }
    // Forgets a method's handler.
    void Off(const std::string& a_method) { m_handlers.erase(a_method); }
    bool Handles(const std::string& a_method) const { return m_handlers.count(a_method) != 0; }

    // Runs the method's handler; false with the reason when there is none or the arguments
    // are not of its types (the refusal handler runs then, before this returns).
    bool Dispatch(const RemoteCallContext& a_context, const std::string& a_method,
                  const std::vector<Value>& a_arguments, std::string* a_error = nullptr) const;

private:
    using Erased =
        std::function<bool(const RemoteCallContext&, const std::vector<Value>&, std::string*)>;

    template <class... Args, class Handler, std::size_t... I>
    static bool Invoke(const Handler& a_handler, const RemoteCallContext& a_context,
                       const std::vector<Value>& a_arguments, std::string* a_error,
                       std::index_sequence<I...>) {
        if (a_arguments.size() != sizeof...(Args)) {
            if (a_error) {
                *a_error = "expected " + std::to_string(sizeof...(Args)) + " arguments, got " +
                           std::to_string(a_arguments.size());
            }
            return false;
        }
        constexpr std::array<ValueKind, sizeof...(Args)> kinds{ArgumentDecoder<Args>::kind...};
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (a_arguments[i].Kind() != kinds[i]) {
                if (a_error) {
                    *a_error = "argument " + std::to_string(i) + " has the wrong type";
                }
                return false;
            }
        }
        a_handler(a_context, ArgumentDecoder<Args>::Decode(a_arguments[I])...);
        return true;
    }

    std::int32_t m_id;
    std::int32_t m_owner;
    std::string m_path;
    std::map<std::string, Erased> m_handlers;
    RefusalHandler m_onRefused;
};

// The networked objects a client knows, by id.
class NetworkedObjectRegistry {
public:
    // Adds an object; null when the id is taken.
    std::shared_ptr<NetworkedObject> Add(std::int32_t a_id, std::int32_t a_owner,
                                         std::string a_path);
    // The object of an id, or null.
    std::shared_ptr<NetworkedObject> Find(std::int32_t a_id) const;
    bool Remove(std::int32_t a_id);
    void Clear() { m_objects.clear(); }
    std::size_t Count() const { return m_objects.size(); }

private:
    std::map<std::int32_t, std::shared_ptr<NetworkedObject>> m_objects;
};

}  // namespace platform::multiplayer
