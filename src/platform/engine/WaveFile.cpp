/*
 * Converts between audio clips and 16-bit PCM wave bytes. Encoding writes a fixed 44-byte header
 * and then the samples. Decoding walks the chunks through a bounds-checked reader, needs the
 * format before the data, and returns at the first data chunk; each refusal gives null and a
 * reason in a_error, which a success leaves untouched.
 */
#include "platform/engine/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace platform {
namespace {

constexpr int kMaxWaveRate = 192000;
constexpr std::uint16_t kPcm = 1;
constexpr int kBits = 16;

// Low byte first, whatever the machine's own order: 0x1234 is written as 0x34, 0x12.
void PutU16(std::vector<std::uint8_t>& a_out, std::uint16_t a_value) {
    a_out.push_back(static_cast<std::uint8_t>(a_value & 0xFFU));
    a_out.push_back(static_cast<std::uint8_t>(a_value >> 8U));
}

void PutU32(std::vector<std::uint8_t>& a_out, std::uint32_t a_value) {
    for (int shift = 0; shift < 32; shift += 8) {
        a_out.push_back(static_cast<std::uint8_t>((a_value >> static_cast<unsigned>(shift)) &
                                                  0xFFU));
    }
}

void PutTag(std::vector<std::uint8_t>& a_out, const char* a_tag) {
    // Copies exactly four characters and leaves out the terminator, so a tag must have at least
    // four.
    a_out.insert(a_out.end(), a_tag, a_tag + 4);
}

// Reads little-endian values, refusing to go past the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> a_bytes) : m_bytes(a_bytes) {}

    // Cannot wrap below zero as long as m_at never passes the end, which each method that advances
    // it must keep true.
    [[nodiscard]] std::size_t Left() const noexcept { return m_bytes.size() - m_at; }
    [[nodiscard]] std::size_t At() const noexcept { return m_at; }
    // The array has a fifth place for the terminator, so the tag can be compared with strcmp. Like
    // the other checked reads, a failure moves nothing and leaves the output as it was.
    bool Tag(char (&a_tag)[5]) {
        if (Left() < 4U) {
            return false;
        }
        std::memcpy(a_tag, m_bytes.data() + m_at, 4);
        a_tag[4] = '\0';
        m_at += 4U;
        return true;
    }
    bool U16(std::uint16_t& a_value) {
        if (Left() < 2U) {
            return false;
        }
        a_value = static_cast<std::uint16_t>(m_bytes[m_at] | (m_bytes[m_at + 1U] << 8U));
        m_at += 2U;
        return true;
    }
    bool U32(std::uint32_t& a_value) {
        if (Left() < 4U) {
            return false;
        }
        a_value = 0;
        for (std::size_t i = 0; i < 4U; ++i) {
            // The byte is widened before the shift, so a high top byte does not land in the sign
            // bit of an int.
            a_value |= static_cast<std::uint32_t>(m_bytes[m_at + i]) << (8U * i);
        }
        m_at += 4U;
        return true;
    }
    bool Skip(std::size_t a_count) {
        if (Left() < a_count) {
            return false;
        }
        m_at += a_count;
        return true;
    }
    // Unlike the other reads this has no check of its own: the caller must already know that
    // a_count bytes are left.
    [[nodiscard]] std::span<const std::uint8_t> Take(std::size_t a_count) {
        const std::span<const std::uint8_t> taken = m_bytes.subspan(m_at, a_count);
        m_at += a_count;
        return taken;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

struct Format {
    int channels = 0;
    int rate = 0;
};

std::shared_ptr<AudioClip> Refuse(std::string& a_error, std::string a_reason) {
    a_error = std::move(a_reason);
    return nullptr;
}

}  // namespace

std::vector<std::uint8_t> EncodeWave(const AudioClip& a_clip) {
    // A clip without samples still needs a valid header, so it is described as mono at 22050.
    const int channels = a_clip.HasSamples() ? a_clip.Channels() : 1;
    const int rate = a_clip.HasSamples() ? a_clip.SampleRate() : 22050;
    const std::vector<float>& samples = a_clip.Samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2U);
    std::vector<std::uint8_t> out;
    out.reserve(44U + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    PutU32(out, 36U + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16U);
    PutU16(out, kPcm);
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4.
    PutU32(out, static_cast<std::uint32_t>(rate * channels * 2));
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, kBits);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (const float sample : samples) {
        // NaN is replaced first because clamp would let it through and lround has no defined
        // result for it.
        const float clamped = std::isnan(sample) ? 0.0F : std::clamp(sample, -1.0F, 1.0F);
        // Full scale is 32767 both ways, so -1.0 becomes -32767 and 0.5 becomes 16384.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0F));
        PutU16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

std::shared_ptr<AudioClip> DecodeWave(std::string a_name, std::span<const std::uint8_t> a_bytes,
                                      std::string& a_error) {
    Reader reader(a_bytes);
    char tag[5];
    std::uint32_t riffSize = 0;
    // The RIFF size is read only to get past it; the bytes at hand set the bounds.
    if (!reader.Tag(tag) || std::strcmp(tag, "RIFF") != 0 || !reader.U32(riffSize) ||
        !reader.Tag(tag) || std::strcmp(tag, "WAVE") != 0) {
        return Refuse(a_error, "not a RIFF WAVE file");
    }
    std::optional<Format> format;
    while (reader.Left() > 0U) {
        std::uint32_t size = 0;
        // Checking the size here is what allows the data chunk to be taken below without another
        // check.
        if (!reader.Tag(tag) || !reader.U32(size) || reader.Left() < size) {
            return Refuse(a_error, "a chunk is cut short");
        }
        // Chunks start on even offsets, so an odd size is followed by one byte that the size does
        // not count.
        const std::size_t pad = size % 2U;
        if (std::strcmp(tag, "fmt ") == 0) {
            std::uint16_t kind = 0;
            std::uint16_t channels = 0;
            std::uint32_t rate = 0;
            std::uint32_t byteRate = 0;
            std::uint16_t blockAlign = 0;
            std::uint16_t bits = 0;
            if (size < 16U || !reader.U16(kind) || !reader.U16(channels) || !reader.U32(rate) ||
                !reader.U32(byteRate) || !reader.U16(blockAlign) || !reader.U16(bits)) {
                return Refuse(a_error, "the format chunk is too short");
            }
            if (kind != kPcm || bits != kBits) {
                return Refuse(a_error, "only 16-bit integer PCM is read");
            }
            // The rate limit is tested before the product, which therefore stays at or below
            // 192000 * 4 and cannot overflow.
            if ((channels != 1 && channels != 2) || rate == 0U || rate > kMaxWaveRate ||
                blockAlign != channels * 2U || byteRate != rate * blockAlign) {
                return Refuse(a_error, "the format's channels, rate or block size are wrong");
            }
            format = Format{channels, static_cast<int>(rate)};
            // The 16 bytes of fields are already read; a chunk of 18 leaves 2 to pass over.
            if (!reader.Skip(size - 16U + pad)) {
                return Refuse(a_error, "a chunk is cut short");
            }
            continue;
        }
        if (std::strcmp(tag, "data") == 0) {
            if (!format) {
                return Refuse(a_error, "the data comes before the format");
            }
            const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * 2U;
            // A stereo frame is 4 bytes, so 6 bytes of data are refused.
            if (size % frameBytes != 0U) {
                return Refuse(a_error, "the data is no whole number of frames");
            }
            if (size / frameBytes > kMaxWaveFrames) {
                return Refuse(a_error, "the data is longer than a clip may be");
            }
            const std::span<const std::uint8_t> data = reader.Take(size);
            std::vector<float> samples(size / 2U);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                const auto raw =
                    static_cast<std::int16_t>(data[2U * i] | (data[2U * i + 1U] << 8U));
                // Dividing by 32767 mirrors the encoder. The one value beyond the range, -32768,
                // would give slightly less than -1 and is held at -1.
                samples[i] = std::max(static_cast<float>(raw) / 32767.0F, -1.0F);
            }
            return std::make_shared<AudioClip>(std::move(a_name), format->rate, format->channels,
                                               std::move(samples));
        }
        // A failed skip has not moved the reader, so the retry starts from the same place and ends
        // exactly at the end of the bytes.
        if (!reader.Skip(size + pad)) {
            (void)reader.Skip(size);  // the last chunk may lack its pad byte
        }
    }
    return Refuse(a_error, format ? "there is no data chunk" : "there is no format chunk");
}

}  // namespace platform
