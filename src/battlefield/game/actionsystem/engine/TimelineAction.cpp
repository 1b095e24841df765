/*
 * Connects an action to the timeline player on its scene object. Init looks the player up, hands
 * it the asset, listens for its stops and fills the two name tables; setBinding later uses the
 * first table to turn a key back into the stream name the player takes. Play only starts playback,
 * and completion comes from the player's stop callback. OnDestroy takes that callback off again.
 */
#include "battlefield/game/actionsystem/engine/TimelineAction.h"

#include <string>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::actionsystem::engine {

namespace {

// Adds the value under the key made from the name; a name used twice logs an error.
template <class V>
void AddNamed(basic::OrderedKeyTable<V>& a_table, const std::string& a_name, V a_value,
              const std::string& a_object, const char* a_kind) {
    if (!a_table.Add(structure::Key(a_name), std::make_shared<V>(std::move(a_value)))) {
        debug::Logger::Error(
            a_object, Format("Timeline of {0} has two {1} named {2}; the first is kept", a_object,
                             a_kind, a_name));
    }
}

}  // namespace

void TimelineAction::Init() {
    if (m_initialized) {
        return;
    }
    // Set before the player is looked up, so an Init that finds none is not retried, and
    // initialized() is true all the same.
    m_initialized = true;
    const std::string& name = Object().Name();
    platform::TimelinePlayer* director = Object().GetBehavior<platform::TimelinePlayer>();
    if (director == nullptr) {
        debug::Logger::Error(name, Format("Action {0} has no timeline player", name));
        return;
    }
    m_director = director;
    director->SetAsset(m_timlineAsset);
    // The callback holds a bare this, so it checks the liveness token first and does nothing once
    // that has expired.
    m_stopListener =
        director->OnStopped([life = Liveness(), this](platform::TimelinePlayer& /*a_player*/) {
            if (!life.expired()) {
                complete();
            }
        });
    // Without an asset both tables stay empty, and every setBinding ends in its error.
    if (m_timlineAsset == nullptr) {
        return;
    }
    for (const std::string& output : m_timlineAsset->Outputs()) {
        AddNamed(m_availableBindings, output, output, name, "outputs");
    }
    for (const platform::TimelineTrack& track : m_timlineAsset->TrackInfos()) {
        AddNamed(m_availableTracks, track.name, track, name, "tracks");
    }
}

void TimelineAction::Play() {
    if (platform::TimelinePlayer* director = m_director.Get()) {
        director->Play();
    }
}

void TimelineAction::setBinding(const structure::Key& a_id,
                                const platform::Ref<platform::EngineObject>& a_object) {
    const std::string* stream = m_availableBindings.Find(a_id);
    platform::TimelinePlayer* director = m_director.Get();
    if (stream == nullptr || director == nullptr) {
        const std::string& name = Object().Name();
        debug::Logger::Error(name, Format("Action {0} has no binding {1}", name, a_id));
        return;
    }
    (void)director->SetBinding(*stream, a_object);
}

void TimelineAction::setBindings(const ActionTracks& a_tracks) {
    for (const ActionTrack& track : a_tracks) {
        setBinding(track.Track, track.Target);
    }
}

void TimelineAction::OnDestroy() {
    // There is no player here when Init did not run or found none, and then no listener to remove.
    if (platform::TimelinePlayer* director = m_director.Get()) {
        director->RemoveStopped(m_stopListener);
    }
}

}  // namespace kel::game::actionsystem::engine
