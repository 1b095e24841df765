#include "platform/engine/TimelinePlayer.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

void TimelinePlayer::Play() {
    if (!m_asset) {
        return;
    }
    m_playing = true;
    m_time = 0.0;
    m_playFrame = GetEngine().Time().FrameCount();
}

void TimelinePlayer::Stop() {
    if (m_playing) {
        m_playing = false;
        ReportStop();
    }
}

void TimelinePlayer::Update() {
    if (!m_playing || GetEngine().Time().FrameCount() <= m_playFrame) {
        return;
    }
    m_time += GetEngine().Time().DeltaTime();
    if (!m_asset || m_time >= m_asset->Duration()) {
        m_playing = false;
        ReportStop();
    }
}

void TimelinePlayer::ReportStop() {
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) {
        try {
            listener(*this);
        } catch (...) {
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
