#pragma once
// TimelinePlayer: plays a timeline asset on its object. Playback time advances by the
// scaled frame time in the per-frame phase of every frame after the one in which Play
// was called (never inside Play) while the object is active and the player enabled;
// once it reaches the asset's duration the player stops and reports it. Outputs are
// bound to engine objects by stream name; an animation track's position offset (where the
// track's motion starts in the world) is set by track name and kept until the asset changes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/AssetKinds.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform {

class TimelinePlayer final : public Behavior {
public:
    using Stopped = std::function<void(TimelinePlayer&)>;

    // Sets the asset to play; offsets set for the previous asset's tracks are forgotten.
    void SetAsset(std::shared_ptr<const TimelineAsset> a_asset);
    [[nodiscard]] const std::shared_ptr<const TimelineAsset>& Asset() const noexcept {
        return m_asset;
    }

    // Starts playback from 0 (again when playing); without an asset nothing plays.
    void Play();
    // Stops playback; a playing timeline reports its stop at once.
    void Stop();
    [[nodiscard]] bool IsPlaying() const noexcept { return m_playing; }
    // Seconds of playback since Play.
    [[nodiscard]] double PlaybackTime() const noexcept { return m_time; }

    // Calls the listener on every stop; returns an id for RemoveStopped.
    std::uint64_t OnStopped(Stopped a_listener);
    void RemoveStopped(std::uint64_t a_id);

    // Binds the output of that stream name to an object; false when the asset has no such
    // output (or there is no asset).
    bool SetBinding(std::string_view a_streamName, Ref<EngineObject> a_target);
    // The object bound to the output, or null.
    [[nodiscard]] EngineObject* Binding(std::string_view a_streamName) const;

    // Sets the position offset of the animation track of that name; false when the asset has
    // no such track or the track is no animation track (or there is no asset).
    bool SetTrackPositionOffset(std::string_view a_trackName, Vector3 a_offset);
    // The offset set for the track, or null when none was set.
    [[nodiscard]] const Vector3* TrackPositionOffset(std::string_view a_trackName) const;

protected:
    void Update() override;

private:
    void ReportStop();

    std::shared_ptr<const TimelineAsset> m_asset;
    bool m_playing = false;
    double m_time = 0.0;
    std::int64_t m_playFrame = 0;
    std::map<std::string, Ref<EngineObject>, std::less<>> m_bindings;
    std::map<std::string, Vector3, std::less<>> m_trackOffsets;
    std::vector<std::pair<std::uint64_t, Stopped>> m_listeners;
    std::uint64_t m_nextListenerId = 1;
};

}  // namespace platform
