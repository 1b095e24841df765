#pragma once
// The kinds of engine assets besides templates. Headless, they carry only what the
// system reads of them; a renderer and a mixer read their content later.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// A sound of a length in seconds.
class AudioClip final : public Asset {
public:
    AudioClip(std::string a_name, float a_length) : Asset(std::move(a_name)), m_length(a_length) {}
    [[nodiscard]] float Length() const noexcept { return m_length; }

private:
    float m_length;
};

// An animation clip of a length in seconds; a looping clip starts again at its end.
class AnimationClip final : public Asset {
public:
    AnimationClip(std::string a_name, float a_length, bool a_looping = false)
        : Asset(std::move(a_name)), m_length(a_length), m_looping(a_looping) {}
    [[nodiscard]] float Length() const noexcept { return m_length; }
    [[nodiscard]] bool Looping() const noexcept { return m_looping; }

private:
    float m_length;
    bool m_looping;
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
