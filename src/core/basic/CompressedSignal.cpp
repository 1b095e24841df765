#include "core/basic/CompressedSignal.h"

#include <algorithm>

namespace kel::basic {

CompressedSignal::CompressedSignal(const std::vector<Signal*>& a_signals)
    : m_liveness(std::make_shared<const char>('\0')) {
    for (Signal* signal : a_signals) {
        if (signal != nullptr) {
            m_connections.push_back(Watched{signal, signal->Liveness(), SlotDelegate()});
        }
    }
    ResetIt();
}

CompressedSignal::~CompressedSignal() {
    m_liveness.reset();
    for (Watched& watched : m_connections) {
        if (watched.slot && !watched.life.expired()) {
            watched.signal->Disconnect(nullptr, {}, watched.slot);
        }
    }
}

void CompressedSignal::ResetIt() {
    m_completed = false;
    for (std::size_t i = 0; i < m_connections.size(); ++i) {
        Watched& watched = m_connections[i];
        if (watched.slot || watched.life.expired()) {
            continue;
        }
        watched.slot = SlotDelegate(SlotGuard(std::weak_ptr<const void>(m_liveness)),
                                    [this, i](const BasicSignalParameterPtr&) { fired(i); });
        watched.signal->Connect(nullptr, {}, watched.slot);
    }
}

void CompressedSignal::fired(std::size_t a_index) {
    Watched& watched = m_connections[a_index];
    if (!watched.slot) {
        return;
    }
    watched.signal->Disconnect(nullptr, {}, watched.slot);
    watched.slot = SlotDelegate();
    const bool waiting = std::any_of(m_connections.begin(), m_connections.end(),
                                     [](const Watched& w) { return w.slot && !w.life.expired(); });
    if (!waiting && !m_completed) {
        m_completed = true;
        Emit();
    }
}

}  // namespace kel::basic
