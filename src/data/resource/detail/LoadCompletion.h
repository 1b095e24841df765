#pragma once
// The completables the asset managers hand out for a load: one that is complete from
// the start and never emits, and a compressor that completes (emitting Completed once,
// then ending its connections) when every listed completable reports Completed. Over
// parts that are all complete already it never emits: callers test Completed first.

#include <memory>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalCompressor.h"

namespace kel::resource::detail {

// Complete from the start; takes connections and never calls them.
class CompletedLoad final : public basic::Signal, public virtual basic::ICompleteable {
public:
    CompletedLoad() : basic::Signal(nullptr) {}
    [[nodiscard]] bool Completed() const override { return true; }
};

// Complete when every part reports Completed (re-read on every call); a part that is
// gone never completes.
class LoadCompressor final : public basic::SignalCompressor {
public:
    explicit LoadCompressor(const std::vector<std::shared_ptr<basic::ISignalPublisher>>& a_parts);

    // The type key "CompletableCompressor".
    [[nodiscard]] basic::MetaType Type() const override;
    [[nodiscard]] bool Completed() const override;

protected:
    void completed(basic::ISignalPublisher* a_publisher) override;
};

}  // namespace kel::resource::detail
