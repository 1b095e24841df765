/*
 * Loads clips, keeps them by key and plays them through two audio sources that swap roles for
 * cross-fades. A load waits in m_loadingAssets until onAssetLoaded moves its clip to m_clips and
 * signals completion. Playing reads only m_clips, so it does nothing for a clip still loading, and
 * it needs the sources made in Awake.
 */
#include "battlefield/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace kel::audio {

AudioManager::AudioManager() : m_kObject(basic::KObject::Make<DefaultKObject>()) {}

void AudioManager::Awake() {
    for (Music* music : {&m_main, &m_second}) {
        auto* source = Object().AddBehavior<platform::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        music->source = source;
    }
}

std::shared_ptr<basic::ICompleteable> AudioManager::Load(const structure::Key& a_id,
                                                         const structure::Key& a_kind) {
    if (HasClip(a_id)) {
        return basic::CompletedCompleteable::Make();
    }
    if (const auto loading = m_loadingAssets.find(a_id); loading != m_loadingAssets.end()) {
        return loading->second.done;
    }
    auto asset = basic::KObject::Make<resource::AssetResource<platform::AudioClip>>(
        resource::MakeResourceId(a_kind, a_id));
    Loading& loading = m_loadingAssets[a_id];
    loading.asset = asset;
    loading.done = basic::KObject::Make<basic::Completeable>();
    // If asset->Load completes before it returns, onAssetLoaded erases the entry and the reference
    // loading dangles; this copy stays valid for the return.
    const basic::CompleteablePtr done = loading.done;
    asset->Connect(this, basic::Keys::Signal().Completed,
                   basic::SlotDelegate::Member<&AudioManager::onAssetLoaded>(this));
    asset->Load();
    return done;
}

void AudioManager::onAssetLoaded(const basic::BasicSignalParameterPtr& a_parameter) {
    const auto* sender = dynamic_cast<const resource::AssetResource<platform::AudioClip>*>(
        a_parameter != nullptr ? a_parameter->Sender() : nullptr);
    const auto found = std::find_if(
        m_loadingAssets.begin(), m_loadingAssets.end(),
        [sender](const auto& a_entry) { return a_entry.second.asset.get() == sender; });
    if (found == m_loadingAssets.end()) {
        return;
    }
    // Moved out of the map so asset and done outlive the erase. The clip is stored before the
    // signal, since a receiver may play it right away, as AudioAction::onLoaded does.
    const Loading loading = std::move(found->second);
    m_clips[loading.asset->ResourceId()->Category()] = loading.asset->Object();
    m_loadingAssets.erase(found);
    loading.done->SignalizeComplete();
}

void AudioManager::PlayMusic(const structure::Key& a_id) {
    const auto found = m_clips.find(a_id);
    platform::AudioSource* main = m_main.source.Get();
    platform::AudioSource* second = m_second.source.Get();
    if (found == m_clips.end() || main == nullptr || second == nullptr ||
        main->Clip() == found->second) {
        return;
    }
    // The new track starts silent on the second source, cutting off whatever was still fading out
    // there. After the swap m_main is the source fading in, and each fade handle moves with its
    // source.
    fadeTo(m_main, 0.0F);
    second->SetVolume(0.0F);
    second->SetClip(found->second);
    second->Play();
    fadeTo(m_second, 1.0F);
    std::swap(m_main, m_second);
}

void AudioManager::PlayEffect(const structure::Key& a_id) {
    const auto found = m_clips.find(a_id);
    if (platform::AudioSource* main = m_main.source.Get(); found != m_clips.end() && main) {
        main->PlayOneShot(found->second);
    }
}

void AudioManager::fadeTo(Music& a_music, float a_volume) {
    // Without this stop, two routines would set the same source's volume.
    if (a_music.fade.IsValid()) {
        StopRoutine(a_music.fade);
    }
    a_music.fade = StartRoutine(fade(a_music.source, a_volume));
}

platform::Routine AudioManager::fade(platform::Ref<platform::AudioSource> a_source,
                                     float a_target) {
    platform::AudioSource* source = a_source.Get();
    if (source == nullptr) {
        co_return;
    }
    const float start = source->Volume();
    float elapsed = 0.0F;
    while (elapsed < kFadeSeconds) {
        elapsed += GetEngine().Time().DeltaTime();
        // Looked up again after each yield, because the source can be gone by the next frame.
        source = a_source.Get();
        if (source == nullptr) {
            co_return;
        }
        // The cap makes a long last frame end on the target. Fading from 1 to 0, a quarter of
        // kFadeSeconds gives 1 + (0 - 1) * 0.25 = 0.75.
        const float share = std::min(elapsed / kFadeSeconds, 1.0F);
        source->SetVolume(std::clamp(start + (a_target - start) * share, 0.0F, 1.0F));
        co_yield platform::NextFrame{};
    }
}

}  // namespace kel::audio
