#pragma once
// CompleteableCompressor: complete when every completable of a list is. It listens to
// Completed on each of them; when one emits and all report Completed, it emits its own
// Completed once (a new argument, Sender the compressor) and ends every connection, its
// listeners' included. A list that is empty or complete already makes a compressor that
// is Completed from the start and never emits: test Completed before connecting (see
// WhenCompleted).
//
// Make it with KObject::Make<CompleteableCompressor>(completables). While it waits it
// keeps itself and its completables alive, so its maker need not hold any of them; it
// lets go once complete, or once every completable has ended its connection.

#include <memory>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/SignalCompressor.h"

namespace kel::basic {

class CompleteableCompressor : public SignalCompressor {
public:
    // Listens to Completed on each completable of the list (none entries are skipped).
    explicit CompleteableCompressor(
        const std::vector<std::shared_ptr<ICompleteable>>& a_completables);

    // A new description with the type key "CompletableCompressor".
    [[nodiscard]] MetaType Type() const override;
    // True once it completed; before, true when every listed completable reports
    // Completed (true for an empty list), computed on every read.
    [[nodiscard]] bool Completed() const override;

protected:
    void PostConstruct() override;
    // A completable emitted: completes when all of them are complete now.
    void completed(ISignalPublisher* a_publisher) override;

private:
    std::vector<std::shared_ptr<ICompleteable>> m_completables;  // held until complete
};

using CompleteableCompressorPtr = std::shared_ptr<CompleteableCompressor>;

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::CompleteableCompressor, "KEL.Lib.Basic.CompleteableCompressor")
