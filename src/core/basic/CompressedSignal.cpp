/*
 * Keeps one slot on each watched signal and takes it off when that signal fires, so the slots
 * still in place mark the signals being waited for. The constructor drops null entries and places
 * the slots through ResetIt; each emission then reaches fired, and the last one awaited makes this
 * signal emit.
 */
#include "core/basic/CompressedSignal.h"

#include <algorithm>

namespace kel::basic {

CompressedSignal::CompressedSignal(const std::vector<Signal*>& a_signals) {
    for (Signal* signal : a_signals) {
        if (signal != nullptr) {
            m_connections.push_back(Watch{Watched<Signal>(signal), SlotDelegate()});
        }
    }
    ResetIt();
}

CompressedSignal::~CompressedSignal() {
    m_liveness.End();
    for (Watch& watch : m_connections) {
        if (Signal* signal = watch.signal.Get(); signal != nullptr && watch.slot) {
            signal->Disconnect(nullptr, {}, watch.slot);
        }
    }
}

void CompressedSignal::ResetIt() {
    m_completed = false;
    for (std::size_t i = 0; i < m_connections.size(); ++i) {
        Watch& watch = m_connections[i];
        Signal* signal = watch.signal.Get();
        if (watch.slot || signal == nullptr) {
            continue;
        }
        // The slot captures the index, which stays valid because m_connections is not resized
        // after construction.
        watch.slot = SlotDelegate(SlotGuard(m_liveness.Handle()),
                                  [this, i](const BasicSignalParameterPtr&) { fired(i); });
        signal->Connect(nullptr, {}, watch.slot);
    }
}

void CompressedSignal::fired(std::size_t a_index) {
    Watch& watch = m_connections[a_index];
    if (!watch.slot) {
        return;
    }
    if (Signal* signal = watch.signal.Get()) {
        signal->Disconnect(nullptr, {}, watch.slot);
    }
    watch.slot = SlotDelegate();
    const bool waiting = std::any_of(m_connections.begin(), m_connections.end(),
                                     [](const Watch& w) { return w.slot && w.signal.Get(); });
    if (!waiting && !m_completed) {
        // Set before Emit, so a listener sees Completed true and can call ResetIt without its
        // reset being overwritten.
        m_completed = true;
        Emit();
    }
}

}  // namespace kel::basic
