/*
 * Merges the completion of several loads into one signal. The base gets the parts and the
 * Completed signal to listen for; completed then asks every part afresh instead of counting
 * signals, and finishes only when none is still pending.
 */
#include "data/resource/detail/LoadCompletion.h"

#include "core/basic/Keys.h"
#include "core/structure/Key.h"

namespace kel::resource::detail {

LoadCompressor::LoadCompressor(const std::vector<std::shared_ptr<basic::ISignalPublisher>>& a_parts)
    : basic::SignalCompressor(basic::Keys::Signal().Completed, a_parts) {}

basic::MetaType LoadCompressor::Type() const {
    static const structure::Key* s_key = new structure::Key("CompletableCompressor");
    return basic::MetaType(*s_key);
}

bool LoadCompressor::Completed() const {
    for (const std::weak_ptr<basic::ISignalPublisher>& owner : signalOwners()) {
        const std::shared_ptr<basic::ISignalPublisher> part = owner.lock();
        // Parts are held weakly, and an expired one counts as unfinished, so the whole can then no
        // longer complete.
        if (part == nullptr) {
            return false;
        }
        const auto* completeable = dynamic_cast<const basic::ICompleteable*>(part.get());
        // A part that is not an ICompleteable cannot be asked and does not hold the result back.
        if (completeable != nullptr && !completeable->Completed()) {
            return false;
        }
    }
    return true;
}

void LoadCompressor::completed(basic::ISignalPublisher*) {
    if (Completed()) {
        setCompleted(true);
        complete();
    }
}

}  // namespace kel::resource::detail
