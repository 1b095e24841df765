#pragma once
// Wave files: the packaged form of audio clips. A file is RIFF "WAVE" with a "fmt " chunk
// of 16-bit integer PCM (format tag 1), 1 or 2 channels at 1 to 192,000 frames a second,
// and a "data" chunk of whole frames, at most kMaxWaveFrames of them; other chunks are
// passed over (a chunk of odd size is followed by one pad byte). Little-endian throughout.
//
// Decoding checks every size against the bytes there are before it reads, and gives none,
// with the reason, for anything else: a file that is cut short, another format, a data
// chunk before or without the format.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/AssetKinds.h"

namespace platform {

inline constexpr std::size_t kMaxWaveFrames = 16U * 1024U * 1024U;

// The clip as a wave file: its samples, clamped to [-1, 1], at 16 bits; a silent clip (no
// samples) as a file of no frames at 22,050 a second, mono.
[[nodiscard]] std::vector<std::uint8_t> EncodeWave(const AudioClip& a_clip);
// The clip the file holds, named a_name; none, with the reason in a_error, for a file that
// breaks the rules above.
[[nodiscard]] std::shared_ptr<AudioClip> DecodeWave(std::string a_name,
                                                    std::span<const std::uint8_t> a_bytes,
                                                    std::string& a_error);

}  // namespace platform
