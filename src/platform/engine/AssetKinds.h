#pragma once
// The kinds of engine assets besides templates. Headless, they carry what the system reads
// of them and what the renderer and the mixer play.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Color.h"

namespace platform {

// A picture (sprite or texture) of a size in pixels, with its pixels, with the packaged image
// file they are read from when it is drawn (a picture of the manifest, PictureManifest.h),
// or with neither. Pixels are 8-bit red, green, blue and alpha, rows from the top; a picture
// with neither is drawn as a labelled placeholder.
class Picture final : public Asset {
public:
    Picture(std::string a_name, int a_width, int a_height)
        : Asset(std::move(a_name)), m_width(a_width), m_height(a_height) {}
    // A picture whose pixels are in an image file (PNG); the size is the file's.
    Picture(std::string a_name, int a_width, int a_height, std::filesystem::path a_file)
        : Asset(std::move(a_name)), m_width(a_width), m_height(a_height), m_file(std::move(a_file)) {}
    // Throws std::invalid_argument unless there are width x height x 4 bytes.
    Picture(std::string a_name, int a_width, int a_height, std::vector<std::uint8_t> a_rgba)
        : Asset(std::move(a_name)),
          m_width(a_width),
          m_height(a_height),
          m_rgba(std::move(a_rgba)) {
        if (a_width <= 0 || a_height <= 0 ||
            m_rgba.size() !=
                static_cast<std::size_t>(a_width) * static_cast<std::size_t>(a_height) * 4U) {
            throw std::invalid_argument("Picture " + Name() + ": the pixels do not match its size");
        }
    }
    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }
    [[nodiscard]] bool HasPixels() const noexcept { return !m_rgba.empty(); }
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const noexcept { return m_rgba; }
    // The image file of the pixels; empty for a picture without one.
    [[nodiscard]] const std::filesystem::path& File() const noexcept { return m_file; }
    [[nodiscard]] bool HasFile() const noexcept { return !m_file.empty(); }

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_rgba;
    std::filesystem::path m_file;
};

// A sound: samples at a rate, one or two channels interleaved, each in [-1, 1]; or a
// silent clip of a length in seconds, which plays like any other and sounds nothing.
class AudioClip final : public Asset {
public:
    AudioClip(std::string a_name, float a_length)
        : Asset(std::move(a_name)), m_length(a_length), m_seconds(a_length) {}
    // Throws std::invalid_argument unless the rate is positive, there are 1 or 2 channels and
    // the samples make whole frames.
    AudioClip(std::string a_name, int a_sampleRate, int a_channels, std::vector<float> a_samples);
    // Seconds.
    [[nodiscard]] float Length() const noexcept { return m_length; }
    // Seconds, exactly: the frames over the rate for a clip of samples.
    [[nodiscard]] double Seconds() const noexcept { return m_seconds; }
    [[nodiscard]] int SampleRate() const noexcept { return m_sampleRate; }
    [[nodiscard]] int Channels() const noexcept { return m_channels; }
    [[nodiscard]] bool HasSamples() const noexcept { return !m_samples.empty(); }
    [[nodiscard]] const std::vector<float>& Samples() const noexcept { return m_samples; }
    // Frames: one sample per channel.
    [[nodiscard]] std::size_t FrameCount() const noexcept {
        return m_channels > 0 ? m_samples.size() / static_cast<std::size_t>(m_channels) : 0U;
    }
    // The sound of a channel (the first one for a mono clip) a_time seconds from the start,
    // between the two frames around it linearly; 0 before the start, from the end on and
    // without samples. With a_wrap, the frame after the last is the first (a looping clip).
    [[nodiscard]] float SampleAt(double a_time, int a_channel, bool a_wrap = false) const noexcept;

private:
    float m_length;
    double m_seconds;
    int m_sampleRate = 0;
    int m_channels = 0;
    std::vector<float> m_samples;
};

// An animation clip of a length in seconds; a looping clip starts again at its end. Its
// curves say what it animates (AnimationCurve.h); a clip player applies them each time it
// samples the clip.
class AnimationClip final : public Asset {
public:
    AnimationClip(std::string a_name, float a_length, bool a_looping = false,
                  std::vector<ClipCurve> a_curves = {})
        : Asset(std::move(a_name)),
          m_length(a_length),
          m_looping(a_looping),
          m_curves(std::move(a_curves)) {}
    [[nodiscard]] float Length() const noexcept { return m_length; }
    [[nodiscard]] bool Looping() const noexcept { return m_looping; }
    [[nodiscard]] const std::vector<ClipCurve>& Curves() const noexcept { return m_curves; }

private:
    float m_length;
    bool m_looping;
    std::vector<ClipCurve> m_curves;
};

// One output track of a timeline: its name and whether it animates an object (an
// animation track, whose position offset a player can set).
struct TimelineTrack {
    std::string name;
    bool animation = false;
};

// An animation timeline: a duration in seconds, the stream names of its output bindings
// and its output tracks, in the asset's order. Tracks made from names alone are no
// animation tracks.
class TimelineAsset final : public Asset {
public:
    TimelineAsset(std::string a_name, double a_duration, std::vector<std::string> a_outputs = {},
                  std::vector<std::string> a_tracks = {})
        : Asset(std::move(a_name)),
          m_duration(a_duration),
          m_outputs(std::move(a_outputs)),
          m_tracks(std::move(a_tracks)) {
        for (const std::string& track : m_tracks) {
            m_trackInfos.push_back({track, false});
        }
    }
    TimelineAsset(std::string a_name, double a_duration, std::vector<std::string> a_outputs,
                  std::vector<TimelineTrack> a_tracks)
        : Asset(std::move(a_name)),
          m_duration(a_duration),
          m_outputs(std::move(a_outputs)),
          m_trackInfos(std::move(a_tracks)) {
        for (const TimelineTrack& track : m_trackInfos) {
            m_tracks.push_back(track.name);
        }
    }
    [[nodiscard]] double Duration() const noexcept { return m_duration; }
    [[nodiscard]] const std::vector<std::string>& Outputs() const noexcept { return m_outputs; }
    // The names of the output tracks.
    [[nodiscard]] const std::vector<std::string>& Tracks() const noexcept { return m_tracks; }
    // The output tracks with their kinds, in the same order.
    [[nodiscard]] const std::vector<TimelineTrack>& TrackInfos() const noexcept {
        return m_trackInfos;
    }

private:
    double m_duration;
    std::vector<std::string> m_outputs;
    std::vector<std::string> m_tracks;
    std::vector<TimelineTrack> m_trackInfos;
};

// A surface material with a main colour.
class Material final : public Asset {
public:
    explicit Material(std::string a_name, Color a_color = {1.0F, 1.0F, 1.0F, 1.0F})
        : Asset(std::move(a_name)), m_color(a_color) {}
    [[nodiscard]] Color MainColor() const noexcept { return m_color; }

private:
    Color m_color;
};

// A font face.
class Font final : public Asset {
public:
    explicit Font(std::string a_name) : Asset(std::move(a_name)) {}
};

// The base of the library's own data assets (key collections and the like), which
// derive from it above the platform layer.
class DataAsset : public Asset {
public:
    explicit DataAsset(std::string a_name) : Asset(std::move(a_name)) {}
};

}  // namespace platform
