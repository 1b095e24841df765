#pragma once
// WidgetEvent<Args...>: the event a widget raises when its value changes (a slider's
// value, a toggle's flag, an input field's text or end of editing, a scroll view's
// position) or when it is clicked.
//
// AddListener returns a token that RemoveListener takes back. Invoke calls the
// listeners in the order they were added, over a snapshot taken when it starts: a
// listener added meanwhile is first called by the next Invoke, one removed meanwhile is
// not called any more. An exception escaping a listener goes to the log hook's
// exception path and the next listener is called.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace platform {

// Names one listener of one event; the default token names none.
struct ListenerToken {
    std::uint64_t id = 0;
    [[nodiscard]] explicit operator bool() const noexcept { return id != 0; }
    friend bool operator==(const ListenerToken&, const ListenerToken&) = default;
};

template <class... Args>
class WidgetEvent {
public:
    using Listener = std::function<void(Args...)>;

    WidgetEvent() = default;
    WidgetEvent(const WidgetEvent&) = delete;
    WidgetEvent& operator=(const WidgetEvent&) = delete;

    // Adds a listener; an empty function is refused with a token that names none.
    ListenerToken AddListener(Listener a_listener) {
        if (!a_listener) {
            return {};
        }
        auto entry = std::make_shared<Entry>(Entry{++m_lastId, std::move(a_listener), true});
        m_entries.push_back(entry);
        return {entry->id};
    }
    // Removes the listener of the token; false when the event holds no such listener.
    bool RemoveListener(ListenerToken a_token) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->id == a_token.id) {
                (*it)->live = false;
                m_entries.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (const auto& entry : m_entries) {
            entry->live = false;
        }
        m_entries.clear();
    }
    [[nodiscard]] std::size_t ListenerCount() const noexcept { return m_entries.size(); }

    // Calls every listener with the arguments (see the contract above).
    void Invoke(const Args&... a_args) const {
        const std::vector<std::shared_ptr<Entry>> snapshot = m_entries;
        for (const auto& entry : snapshot) {
            if (!entry->live) {
                continue;
            }
            try {
                entry->listener(a_args...);
            } catch (...) {
                LogException(std::current_exception(), nullptr);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    std::uint64_t m_lastId = 0;
};

}  // namespace platform
