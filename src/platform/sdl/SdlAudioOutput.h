#pragma once
// SdlAudioOutput: the engine's sound on the machine's sound device, through SDL's own audio.
// The mixer hands it a block each frame (AudioOutput.h); it queues the block's samples on
// the device, which plays them on its own thread while the frames go on. So that the sound
// keeps up with the frames without lagging behind them:
// - when the queue has run dry (at the start, after a stall), kLead seconds of silence go
//   first, so that the next frames have time to arrive before the device needs them;
// - a block that finds more than kMaxQueued seconds waiting is dropped (frames stepped
//   faster than real time), so the sound never lags by more than that;
// - a block of another format than the one opened is dropped.
// The queue is filled on the caller's thread only; nothing here calls back into the engine.
//
// The game opens it beside its window; tests run it on SDL's "disk" driver, which writes
// what it plays to a file.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/AudioOutput.h"

namespace platform::sdl {

class SdlAudioOutput final : public IAudioOutput {
public:
    static constexpr double kLead = 0.06;
    static constexpr double kMaxQueued = 0.25;

    // Opens SDL's default sound device for samples of the format (SDL converts them to what
    // the device takes); null, with SDL's reason in a_error, when no device opens.
    [[nodiscard]] static std::shared_ptr<SdlAudioOutput> Open(const AudioFormat& a_format,
                                                              std::string& a_error);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Write(const AudioBlock& a_block) override;

    [[nodiscard]] const AudioFormat& Format() const noexcept { return m_format; }
    // The seconds of sound queued and not yet played.
    [[nodiscard]] double QueuedSeconds() const;
    // The name of SDL's audio driver in use ("pulseaudio", "alsa", "disk", ...).
    [[nodiscard]] const std::string& DriverName() const noexcept { return m_driver; }
    // The blocks dropped so far (see the class comment).
    [[nodiscard]] std::int64_t DroppedBlocks() const noexcept { return m_dropped; }

private:
    SdlAudioOutput(std::uint32_t a_device, const AudioFormat& a_format, std::string a_driver);

    std::uint32_t m_device;  // SDL's device id
    AudioFormat m_format;
    std::string m_driver;
    std::int64_t m_dropped = 0;
};

}  // namespace platform::sdl
