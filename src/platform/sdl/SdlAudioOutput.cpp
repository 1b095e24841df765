/*
 * Plays float samples by pushing them into an SDL queue. Open starts SDL's audio and the device
 * and hands both to the object, whose destructor ends them. Write then decides from the queue's
 * length whether to drop a block, put silence before it or simply append it.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <utility>
#include <vector>

namespace platform::sdl {

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::Open(const AudioFormat& a_format,
                                                     std::string& a_error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        a_error = std::string("SDL cannot start its audio: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = a_format.sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(a_format.channels);
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // Allowing no changes (the last 0) makes SDL convert, so the queue holds exactly a_format and
    // QueuedSeconds can count in it.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        a_error = std::string("no sound device opens: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::shared_ptr<SdlAudioOutput> output(
        new SdlAudioOutput(device, a_format, driver != nullptr ? driver : ""));
    // SDL opens devices paused; nothing plays before this.
    SDL_PauseAudioDevice(device, 0);
    return output;
}

SdlAudioOutput::SdlAudioOutput(std::uint32_t a_device, const AudioFormat& a_format,
                               std::string a_driver)
    : m_device(a_device), m_format(a_format), m_driver(std::move(a_driver)) {}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioOutput::QueuedSeconds() const {
    // At 48000 Hz in stereo this is 384000 bytes, so 96000 queued bytes are 0.25 seconds.
    const double bytesPerSecond =
        static_cast<double>(m_format.sampleRate) * m_format.channels * sizeof(float);
    return static_cast<double>(SDL_GetQueuedAudioSize(m_device)) / bytesPerSecond;
}

void SdlAudioOutput::Write(const AudioBlock& a_block) {
    if (a_block.format != m_format || QueuedSeconds() > kMaxQueued) {
        ++m_dropped;
        return;
    }
    if (SDL_GetQueuedAudioSize(m_device) == 0U) {
        // Whole frames first, then channels, so the silence cannot end between two channels: 0.06
        // s at 48000 Hz is 2880 frames, 5760 floats in stereo.
        const auto lead = static_cast<std::size_t>(kLead * m_format.sampleRate) *
                          static_cast<std::size_t>(m_format.channels);
        const std::vector<float> silence(lead, 0.0F);
        (void)SDL_QueueAudio(m_device, silence.data(),
                             static_cast<Uint32>(silence.size() * sizeof(float)));
    }
    if (!a_block.samples.empty()) {
        (void)SDL_QueueAudio(m_device, a_block.samples.data(),
                             static_cast<Uint32>(a_block.samples.size() * sizeof(float)));
    }
}

}  // namespace platform::sdl
