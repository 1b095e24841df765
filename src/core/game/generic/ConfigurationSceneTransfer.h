#pragma once
// ConfigurationSceneTransfer: the process-wide store in which one scene leaves objects for
// the scene it opens (the chosen faction, the match to start, the unit being crafted), one
// object per Key. A global singleton behaviour: made on first use, kept across scene loads.
//
// Objects are stored as untyped values (kel::Box). RetrieveConfig<T> gives a stored T; a
// stored std::shared_ptr<U> is also given as std::shared_ptr<X> for every public base X
// of U.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/basic/Box.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalBehavior.h"

namespace kel::game::generic {

namespace detail {
template <class T>
struct IsSharedPointer : std::false_type {};
template <class U>
struct IsSharedPointer<std::shared_ptr<U>> : std::true_type {};
}  // namespace detail

class ConfigurationSceneTransfer
    : public structure::SingletonGlobalBehavior<ConfigurationSceneTransfer> {
public:
    ConfigurationSceneTransfer() = default;

    // Stores the object under the key, replacing what an equal key held.
    template <class V>
    void InsertConfig(const structure::Key& a_key, V&& a_object) {
        using Stored = std::remove_cvref_t<V>;
        Entry entry;
        if constexpr (detail::IsSharedPointer<Stored>::value) {
            using Element = typename Stored::element_type;
            Element* raw = a_object.get();
            entry.owner = std::shared_ptr<const void>(a_object);
            entry.throwObject = [raw] { throw raw; };
        }
        entry.value = Box(std::forward<V>(a_object));
        m_configurations.insert_or_assign(a_key, std::move(entry));
    }

    // True when an object is stored under the key.
    [[nodiscard]] bool ContainsConfig(const structure::Key& a_key) const;
    // Forgets the object under the key; nothing when there is none.
    void RemoveConfig(const structure::Key& a_key);

    // The object under the key when it is a T (it stays stored). None (T{}), with the error
    // "Cant find key {0}", when nothing is stored; none, with "Cant cast type of {0} to {1}",
    // when the object is not a T or is none.
    template <class T>
    [[nodiscard]] T RetrieveConfig(const structure::Key& a_key) const {
        const auto found = m_configurations.find(a_key);
        if (found == m_configurations.end()) {
            logMissing(a_key);
            return T{};
        }
        const Entry& entry = found->second;
        if (const T* exact = entry.value.As<T>()) {
            if constexpr (detail::IsSharedPointer<T>::value) {
                if (*exact != nullptr) {
                    return *exact;
                }
            } else {
                return *exact;
            }
        } else if constexpr (detail::IsSharedPointer<T>::value) {
            using Wanted = typename T::element_type;
            if (entry.throwObject) {
                try {
                    entry.throwObject();
                } catch (Wanted* a_base) {
                    if (a_base != nullptr) {
                        return T(entry.owner, a_base);
                    }
                } catch (...) {
                }
            }
        }
        logCast(a_key, wantedName<T>());
        return T{};
    }

private:
    // One stored object: the value, and for a shared object its owner and a function that
    // throws its address (caught as a base pointer, that converts it to any public base).
    struct Entry {
        Box value;
        std::shared_ptr<const void> owner;
        std::function<void()> throwObject;
    };

    template <class T>
    static std::string wantedName() {
        if constexpr (detail::IsSharedPointer<T>::value) {
            return TypeFullName<std::remove_const_t<typename T::element_type>>();
        } else {
            return TypeFullName<T>();
        }
    }
    static void logMissing(const structure::Key& a_key);
    static void logCast(const structure::Key& a_key, const std::string& a_typeName);

    std::unordered_map<structure::Key, Entry, structure::KeyHasher> m_configurations;
};

}  // namespace kel::game::generic

KEL_TYPE_NAME(kel::game::generic::ConfigurationSceneTransfer,
              "KEL.Lib.Game.Generic.ConfigurationSceneTransfer")
