/*
 * Turns load requests into operations that finish in a later frame, and counts finished loads
 * against releases. Start joins a load already in flight or makes a new operation and schedules
 * Finish with the engine. Finish looks the address up only then, so an asset added between request
 * and completion is still found. The reference counts are bookkeeping alone: a count that falls to
 * zero takes nothing out of the asset map.
 */
#include "platform/engine/AssetCatalogue.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

bool AssetCatalogue::Add(std::string a_address, std::shared_ptr<Asset> a_asset) {
    if (a_address.empty() || !a_asset) {
        LogError("An asset needs an address and an asset; '" + a_address + "' is refused");
        return false;
    }
    if (m_assets.contains(a_address)) {
        LogError("The asset address '" + a_address + "' is already taken");
        return false;
    }
    m_assets.emplace(std::move(a_address), std::move(a_asset));
    return true;
}

bool AssetCatalogue::Validate(std::string_view a_address) const {
    return m_assets.find(a_address) != m_assets.end();
}

std::shared_ptr<AssetLoadOperation> AssetCatalogue::Start(std::string a_address,
                                                          std::type_index a_kind, Maker a_make) {
    // The key takes its own copy of the address, because the address itself is moved into the new
    // operation below.
    InFlightKey key{a_address, a_kind};
    if (const auto found = m_inFlight.find(key); found != m_inFlight.end()) {
        return found->second;
    }
    std::shared_ptr<AssetLoadOperation> operation = a_make(std::move(a_address));
    m_inFlight.emplace(std::move(key), operation);
    ++m_startedLoads;
    // A due frame never falls before that of an earlier request, even when the latency was lowered
    // in between. With latency 3 at frame 10 a load is due at 13; with latency 1 at frame 11 the
    // next would be due at 12, and is held back to 13.
    m_lastDueFrame = std::max(m_engine.Time().FrameCount() + m_latency, m_lastDueFrame);
    m_engine.ScheduleCompletion(m_lastDueFrame,
                                [this, operation, a_kind] { Finish(operation, a_kind); });
    return operation;
}

void AssetCatalogue::Finish(const std::shared_ptr<AssetLoadOperation>& a_operation,
                            std::type_index a_kind) {
    // Must come before Complete: a callback that loads the same address again then starts a new
    // operation instead of joining this finished one.
    m_inFlight.erase(InFlightKey{a_operation->Address(), a_kind});
    const auto found = m_assets.find(a_operation->Address());
    if (found == m_assets.end()) {
        a_operation->Complete(false);
        return;
    }
    if (!a_operation->Accepts(*found->second)) {
        LogError("The asset at '" + a_operation->Address() + "' is not of the kind asked for");
        a_operation->Complete(false);
        return;
    }
    // The asset and its count are in place before the callbacks run, since a callback may read the
    // result or release it.
    a_operation->m_asset = found->second;
    ++m_references[a_operation->Address()];
    a_operation->Complete(true);
}

void AssetCatalogue::Release(std::string_view a_address) {
    const auto found = m_references.find(a_address);
    // An entry stays in the map at zero after its last release, so a zero count is refused like a
    // missing one and never goes negative.
    if (found == m_references.end() || found->second == 0) {
        LogWarning("Release of the asset '" + std::string(a_address) + "', which is not loaded");
        return;
    }
    --found->second;
}

int AssetCatalogue::ReferenceCount(std::string_view a_address) const {
    const auto found = m_references.find(a_address);
    return found != m_references.end() ? found->second : 0;
}

void AssetCatalogue::SetLoadLatency(int a_frames) {
    if (a_frames < 1) {
        LogError("The load latency must be at least one frame; got " + std::to_string(a_frames));
        return;
    }
    m_latency = a_frames;
}

}  // namespace platform
