#pragma once
// Small helpers for the UI model tests: a listener that records the signals it hears by
// key, in the order heard, and makers of button states.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Box.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "platform/engine/Vector.h"
#include "ui/ui/Button.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/Keys.h"

namespace uitest {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::structure::Key;

// Records every argument of the signals it listens to, with the key it listened under.
class Listener : public KObject {
public:
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(Key("uitest.Listener"));
    }

    // Listens to the publisher's signal (or signalizing property) under the key.
    bool Listen(kel::basic::ISignalPublisher& a_publisher, const Key& a_key) {
        return a_publisher.Connect(
            this, a_key,
            kel::basic::SlotDelegate(kel::basic::SlotGuard(this),
                                     [this, a_key](const BasicSignalParameterPtr& a_argument) {
                                         heard.emplace_back(a_key.FullPath(), a_argument);
                                     }));
    }
    // Listens to each of the keys.
    void Listen(kel::basic::ISignalPublisher& a_publisher, const std::vector<Key>& a_keys) {
        for (const Key& key : a_keys) {
            Listen(a_publisher, key);
        }
    }

    // How often the signal under the key was heard.
    [[nodiscard]] std::size_t Count(const std::string& a_key) const {
        std::size_t count = 0;
        for (const auto& [key, argument] : heard) {
            count += key == a_key ? 1 : 0;
        }
        return count;
    }
    // The keys heard, in order.
    [[nodiscard]] std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& entry : heard) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    // The last argument heard under the key; none when none was.
    [[nodiscard]] BasicSignalParameterPtr Last(const std::string& a_key) const {
        for (auto entry = heard.rbegin(); entry != heard.rend(); ++entry) {
            if (entry->first == a_key) {
                return entry->second;
            }
        }
        return nullptr;
    }
    void Clear() { heard.clear(); }

    std::vector<std::pair<std::string, BasicSignalParameterPtr>> heard;
};

inline std::shared_ptr<Listener> MakeListener() {
    return KObject::Make<Listener>();
}

// A new state of the input kind with the delta (sender none, pointer button none).
inline kel::ui::ButtonStatePtr MakeState(const Key& a_signal, platform::Vector2 a_delta = {},
                                         platform::Vector2 a_position = {}) {
    return std::make_shared<const kel::ui::ButtonState>(nullptr, a_signal, a_position, a_delta,
                                                        Key::Null());
}

// Writes the state into the button as its view does: by the input key "State".
inline bool Write(kel::ui::Button& a_button, const kel::ui::ButtonStatePtr& a_state) {
    return a_button.TrySetProperty(kel::ui::Keys::Signal::Input().State, kel::Box(a_state));
}

}  // namespace uitest
