/*
 * Reports completion once for a whole group of completables. The group is checked after
 * construction, then again each time completed() is called, and it is let go once everything in it
 * is done.
 */
#include "core/basic/CompleteableCompressor.h"

#include <algorithm>
#include <iterator>

#include "core/basic/Keys.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

namespace {

// Converts each pointer to its publisher base with shared ownership, keeping order and null
// entries.
std::vector<std::shared_ptr<ISignalPublisher>> AsPublishers(
    const std::vector<std::shared_ptr<ICompleteable>>& a_completables) {
    return {a_completables.begin(), a_completables.end()};
}

}  // namespace

CompleteableCompressor::CompleteableCompressor(
    const std::vector<std::shared_ptr<ICompleteable>>& a_completables)
    : SignalCompressor(Keys::Signal().Completed, AsPublishers(a_completables)) {
    // Nulls are dropped from this list only, the base having received the unfiltered one;
    // Completed() can then call every entry without a test.
    std::copy_if(a_completables.begin(), a_completables.end(), std::back_inserter(m_completables),
                 [](const std::shared_ptr<ICompleteable>& a_c) { return a_c != nullptr; });
}

MetaType CompleteableCompressor::Type() const {
    return MetaType(structure::StaticKey<"CompletableCompressor">());
}

// True as soon as the last member is done, even before the base flag is set. An empty group counts
// as complete, since all_of over nothing is true.
bool CompleteableCompressor::Completed() const {
    return SignalCompressor::Completed() ||
           std::all_of(m_completables.begin(), m_completables.end(),
                       [](const std::shared_ptr<ICompleteable>& a_c) { return a_c->Completed(); });
}

void CompleteableCompressor::PostConstruct() {
    if (Completed()) {
        // Nothing to wait for: complete from the start, and silent.
        setCompleted(true);
        m_completables.clear();
        DisconnectEstablishedConnections();
    }
    SignalCompressor::PostConstruct();
}

void CompleteableCompressor::completed(ISignalPublisher*) {
    // The base flag is tested by its qualified name because the override cannot tell "already
    // reported" from "just became complete". With three members and two done, a call returns here;
    // once the third is done, the first call passes and later ones stop at the flag.
    if (SignalCompressor::Completed() || !Completed()) {
        return;
    }
    // Set before complete() runs, so a call that re-enters during it returns at the check above.
    setCompleted(true);
    // Released at the end of this call: the emitting completable is still running.
    const std::vector<std::shared_ptr<ICompleteable>> completables = std::move(m_completables);
    m_completables.clear();
    complete();
}

}  // namespace kel::basic
