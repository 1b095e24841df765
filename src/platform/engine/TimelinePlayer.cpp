/*
 * Play arms the player, Update adds up frame time, and reaching the duration or calling Stop
 * clears the playing flag and then runs the listeners. Bindings and track offsets are checked
 * against the current asset when set and are only stored here, for others to read.
 */
#include "platform/engine/TimelinePlayer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

void TimelinePlayer::SetAsset(std::shared_ptr<const TimelineAsset> a_asset) {
    // Bindings, the playing flag and the time are left alone, so a running playback goes on
    // against the new asset's duration.
    m_asset = std::move(a_asset);
    m_trackOffsets.clear();
}

void TimelinePlayer::Play() {
    if (!m_asset) {
        return;
    }
    // A restart while playing reports no stop.
    m_playing = true;
    m_time = 0.0;
    m_playFrame = GetEngine().Time().FrameCount();
}

void TimelinePlayer::Stop() {
    if (m_playing) {
        // The flag is cleared before the listeners run, so a listener sees a stopped player and
        // its own call to Play is not undone afterwards.
        m_playing = false;
        ReportStop();
    }
}

void TimelinePlayer::Update() {
    if (!m_playing || GetEngine().Time().FrameCount() <= m_playFrame) {
        return;
    }
    m_time += GetEngine().Time().DeltaTime();
    // With a duration of 1.0 and frames of 0.4, the third update reaches 1.2 and stops; the time
    // is left at 1.2. An asset removed during playback also ends it here.
    if (!m_asset || m_time >= m_asset->Duration()) {
        m_playing = false;
        ReportStop();
    }
}

void TimelinePlayer::ReportStop() {
    // The loop runs over a copy because a listener may add or remove listeners; one removed during
    // the round is still called in it.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) {
        try {
            listener(*this);
        } catch (...) {
            // One listener's exception is logged and the rest still run.
            LogException(std::current_exception(), this);
        }
    }
}

std::uint64_t TimelinePlayer::OnStopped(Stopped a_listener) {
    const std::uint64_t id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(a_listener));
    return id;
}

void TimelinePlayer::RemoveStopped(std::uint64_t a_id) {
    std::erase_if(m_listeners, [a_id](const auto& a_entry) { return a_entry.first == a_id; });
}

bool TimelinePlayer::SetBinding(std::string_view a_streamName, Ref<EngineObject> a_target) {
    if (!m_asset) {
        return false;
    }
    const auto& outputs = m_asset->Outputs();
    if (std::find(outputs.begin(), outputs.end(), a_streamName) == outputs.end()) {
        return false;
    }
    m_bindings.insert_or_assign(std::string(a_streamName), a_target);
    return true;
}

EngineObject* TimelinePlayer::Binding(std::string_view a_streamName) const {
    const auto found = m_bindings.find(a_streamName);
    return found != m_bindings.end() ? found->second.Get() : nullptr;
}

}  // namespace platform

namespace platform {

bool TimelinePlayer::SetTrackPositionOffset(std::string_view a_trackName, Vector3 a_offset) {
    if (!m_asset) {
        return false;
    }
    const auto& tracks = m_asset->TrackInfos();
    const auto found =
        std::find_if(tracks.begin(), tracks.end(),
                     [&](const TimelineTrack& a_track) { return a_track.name == a_trackName; });
    // The first track of that name decides.
    if (found == tracks.end() || !found->animation) {
        return false;
    }
    m_trackOffsets.insert_or_assign(std::string(a_trackName), a_offset);
    return true;
}

const Vector3* TimelinePlayer::TrackPositionOffset(std::string_view a_trackName) const {
    const auto found = m_trackOffsets.find(a_trackName);
    // The pointer leads into the map: it stays good while other offsets are added, but not after
    // SetAsset clears them.
    return found != m_trackOffsets.end() ? &found->second : nullptr;
}

}  // namespace platform
