/*
 * Makes the game's music tracks and sound effects out of plain arithmetic, so the same sounds come
 * out on every run. SynthesizeGameSounds calls one maker function per sound. Each maker creates
 * its own Score of a fixed length, adds notes and noise into that one sample buffer, and calls
 * Clip last, because Clip gives the buffer away. Levels within a Score matter only relative to
 * each other, since Clip rescales the sum to the wanted peak.
 */
#include "tools/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace vandrel::tools {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

enum class Wave { Sine, Triangle, Square };

// A clip being made: mono samples at kSoundRate.
class Score {
public:
    // The length is fixed here: later notes never grow the buffer. a_seconds must not be negative,
    // as the count is cast to an unsigned type.
    explicit Score(double a_seconds)
        : m_samples(static_cast<std::size_t>(std::lround(a_seconds * kSoundRate)), 0.0F) {}

    // A note from a_start for a_length seconds: a_attack seconds up to its level, held, then
    // down to silence over its last a_release seconds (a_decay > 0 also lets it fade by that
    // factor per second while it sounds). Its pitch glides from a_frequency to a_endFrequency.
    void Note(double a_start, double a_length, double a_frequency, double a_level, Wave a_wave,
              double a_attack = 0.01, double a_release = 0.05, double a_decay = 0.0,
              double a_endFrequency = -1.0) {
        // Zero or a negative end frequency, such as the default -1, means no glide.
        const double endFrequency = a_endFrequency > 0.0 ? a_endFrequency : a_frequency;
        double phase = 0.0;
        forEach(a_start, a_length, [&](std::size_t a_index, double a_time) {
            const double share = a_time / a_length;
            const double frequency = a_frequency + (endFrequency - a_frequency) * share;
            // Phase is summed in cycles, sample by sample, so a glide stays continuous. Computing
            // it as frequency times time would sweep twice as far: a glide from 110 to 40 Hz would
            // pass through zero.
            phase += frequency / kSoundRate;
            m_samples[a_index] += static_cast<float>(
                a_level * envelope(a_time, a_length, a_attack, a_release, a_decay) *
                shape(a_wave, phase));
        });
    }
    // Seeded noise, smoothed by a one-pole low pass (a_smoothing in [0, 1): more is darker).
    void Noise(double a_start, double a_length, double a_level, double a_smoothing,
               double a_attack = 0.002, double a_release = 0.05, double a_decay = 0.0) {
        // The filter starts from silence on every call. More smoothing also makes the noise
        // quieter, not just darker, so a_level may need raising with it.
        double low = 0.0;
        forEach(a_start, a_length, [&](std::size_t a_index, double a_time) {
            low = a_smoothing * low + (1.0 - a_smoothing) * nextNoise();
            m_samples[a_index] += static_cast<float>(
                a_level * envelope(a_time, a_length, a_attack, a_release, a_decay) * low);
        });
    }
    // The clip, its loudest sample at a_peak.
    [[nodiscard]] std::shared_ptr<platform::AudioClip> Clip(const std::string& a_name,
                                                           float a_peak) {
        float loudest = 0.0F;
        for (const float sample : m_samples) {
            loudest = std::max(loudest, std::abs(sample));
        }
        // A silent clip stays silent instead of dividing by zero. Quiet clips are scaled up just
        // as loud ones are scaled down.
        if (loudest > 0.0F) {
            for (float& sample : m_samples) {
                sample *= a_peak / loudest;
            }
        }
        // The samples are moved out, so a Score can be used for one clip only.
        return std::make_shared<platform::AudioClip>(a_name, kSoundRate, 1, std::move(m_samples));
    }

private:
    // Calls a_sample with the buffer index and the time since the sound's own start. What runs
    // past the end of the buffer is cut off; a negative start becomes a huge index, so the whole
    // sound is dropped.
    template <class F>
    void forEach(double a_start, double a_length, F&& a_sample) {
        const auto first = static_cast<std::size_t>(std::lround(a_start * kSoundRate));
        const auto count = static_cast<std::size_t>(std::lround(a_length * kSoundRate));
        for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
            a_sample(first + i, static_cast<double>(i) / kSoundRate);
        }
    }
    // Multiplies attack, release and decay, which may overlap. For the click (length 0.04, attack
    // 0.001, release 0.03, decay 40) at 0.02 s: 1 * 0.667 * exp(-0.8), about 0.3.
    static double envelope(double a_time, double a_length, double a_attack, double a_release,
                           double a_decay) {
        double level = a_attack > 0.0 ? std::min(1.0, a_time / a_attack) : 1.0;
        const double left = a_length - a_time;
        if (a_release > 0.0 && left < a_release) {
            level *= std::max(0.0, left / a_release);
        }
        if (a_decay > 0.0) {
            level *= std::exp(-a_decay * a_time);
        }
        return level;
    }
    // Only the fraction of the phase counts, one cycle being 1.0. The triangle runs from -1 at 0
    // to 1 at 0.5 and back; unlike the sine it does not start at zero, so a short attack hides the
    // jump.
    static double shape(Wave a_wave, double a_phase) {
        const double cycle = a_phase - std::floor(a_phase);
        switch (a_wave) {
            case Wave::Sine:
                return std::sin(kTau * cycle);
            case Wave::Triangle:
                return 1.0 - 4.0 * std::abs(cycle - 0.5);
            case Wave::Square:
                return cycle < 0.5 ? 0.6 : -0.6;
        }
        return 0.0;
    }
    double nextNoise() {
        // Unsigned overflow wraps by definition, which this generator relies on.
        m_noise = m_noise * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 24 bits are kept, as the low bits of such a generator repeat soon; dividing by
        // 2^23 and subtracting 1 gives a range of [-1, 1).
        return static_cast<double>(m_noise >> 40U) / static_cast<double>(1ULL << 23U) - 1.0;
    }

    std::vector<float> m_samples;
    // The fixed start makes every Score draw the same sequence. It runs on between Noise calls, so
    // repeated hats in one track differ.
    std::uint64_t m_noise = 0x5eedULL;
};

// The frequency of a note by its number (A4, 440 Hz, is 69).
double Pitch(int a_note) {
    // Twelve notes double the frequency: 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (a_note - 69) / 12.0);
}

// A chord progression of one bar per chord: pads of the chord's notes, the root below, and
// the notes broken up above in steps of a_step seconds.
void Progression(Score& a_score, const std::vector<std::vector<int>>& a_chords, double a_bar,
                 double a_step, double a_padLevel, double a_arpeggioLevel) {
    // Each chord needs at least one note, its root first. The Score should last a_chords.size() *
    // a_bar seconds, or the last bars are cut.
    for (std::size_t bar = 0; bar < a_chords.size(); ++bar) {
        const double start = static_cast<double>(bar) * a_bar;
        const std::vector<int>& chord = a_chords[bar];
        for (const int note : chord) {
            a_score.Note(start, a_bar, Pitch(note), a_padLevel, Wave::Sine, 0.4, 0.6);
        }
        a_score.Note(start, a_bar, Pitch(chord.front() - 12), a_padLevel * 1.2, Wave::Triangle,
                     0.05, 0.5);
        // A 2 s bar in 0.25 s steps gives 8 notes; a three-note chord then plays 0, 1, 2, 0, 1, 2,
        // 0, 1, an octave up.
        const auto steps = static_cast<int>(std::lround(a_bar / a_step));
        for (int i = 0; i < steps; ++i) {
            const int note = chord[static_cast<std::size_t>(i) % chord.size()] + 12;
            a_score.Note(start + i * a_step, a_step, Pitch(note), a_arpeggioLevel, Wave::Triangle,
                         0.005, a_step * 0.6, 3.0);
        }
    }
}

std::shared_ptr<platform::AudioClip> MainTrack() {
    Score score(8.0);
    // A minor, F, C, G.
    Progression(score, {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}, 2.0, 0.25, 0.12,
                0.1);
    return score.Clip("Music.Main.Track", 0.7F);
}

std::shared_ptr<platform::AudioClip> HeadquarterTrack() {
    Score score(12.0);
    // D minor, B flat, C, slow, with a bell over it.
    Progression(score, {{50, 53, 57}, {46, 50, 53}, {48, 52, 55}}, 4.0, 0.5, 0.1, 0.05);
    const int bells[] = {74, 72, 69, 70, 69, 65};
    for (int i = 0; i < 6; ++i) {
        // Two bells fall in each 4 s bar; the last ends at 11.9 s, inside the clip.
        score.Note(i * 2.0, 1.9, Pitch(bells[i]), 0.12, Wave::Sine, 0.005, 0.3, 1.5);
    }
    return score.Clip("Music.Headquarter.Track", 0.7F);
}

std::shared_ptr<platform::AudioClip> MatchTrack() {
    Score score(8.0);
    const int roots[] = {45, 45, 41, 43};  // A, A, F, G
    for (int bar = 0; bar < 4; ++bar) {
        const double start = bar * 2.0;
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double at = start + eighth * 0.25;
            score.Note(at, 0.24, Pitch(roots[bar]), 0.25, Wave::Square, 0.004, 0.08, 2.0);
            if (eighth % 2 == 0) {  // the kick on the beat
                score.Note(at, 0.2, 110.0, 0.5, Wave::Sine, 0.002, 0.1, 8.0, 40.0);
            } else {  // the hat between
                score.Noise(at, 0.06, 0.15, 0.1, 0.001, 0.05, 20.0);
            }
        }
        // Two octaves and a fifth above the root, in the second half of the bar.
        score.Note(start + 1.0, 0.9, Pitch(roots[bar] + 24 + 7), 0.08, Wave::Triangle, 0.05, 0.4);
    }
    return score.Clip("Council.Map.ClubMetal.Loop.Track", 0.7F);  // the level's music
}

std::shared_ptr<platform::AudioClip> Click() {
    Score score(0.04);
    score.Note(0.0, 0.04, 1400.0, 1.0, Wave::Sine, 0.001, 0.03, 40.0);
    return score.Clip("Sound.Click.Effect", 0.6F);
}

std::shared_ptr<platform::AudioClip> Confirm() {
    Score score(0.25);
    score.Note(0.0, 0.1, Pitch(76), 1.0, Wave::Triangle, 0.003, 0.04);
    // Starts just as the first note ends, a fifth higher, and fills the clip to 0.25 s.
    score.Note(0.1, 0.15, Pitch(83), 1.0, Wave::Triangle, 0.003, 0.1);
    return score.Clip("Sound.Confirm.Effect", 0.6F);
}

std::shared_ptr<platform::AudioClip> Build() {
    Score score(0.4);
    score.Note(0.0, 0.4, 300.0, 1.0, Wave::Triangle, 0.01, 0.15, 0.0, 900.0);
    score.Noise(0.0, 0.4, 0.2, 0.7, 0.05, 0.2);
    return score.Clip("Sound.Build.Effect", 0.6F);
}

std::shared_ptr<platform::AudioClip> Fire() {
    Score score(0.3);
    score.Noise(0.0, 0.3, 1.0, 0.3, 0.001, 0.1, 12.0);
    score.Note(0.0, 0.2, 160.0, 0.8, Wave::Sine, 0.001, 0.1, 10.0, 50.0);
    return score.Clip("Sound.Fire.Effect", 0.7F);
}

std::shared_ptr<platform::AudioClip> Hit() {
    Score score(0.15);
    score.Noise(0.0, 0.15, 1.0, 0.5, 0.001, 0.05, 20.0);
    return score.Clip("Sound.Hit.Effect", 0.6F);
}

std::shared_ptr<platform::AudioClip> Explosion() {
    Score score(0.9);
    // With smoothing at 0.9 each sample takes only a tenth of new noise, leaving a low rumble.
    score.Noise(0.0, 0.9, 1.0, 0.9, 0.005, 0.4, 4.0);
    score.Note(0.0, 0.6, 80.0, 0.6, Wave::Sine, 0.005, 0.3, 5.0, 30.0);
    return score.Clip("Sound.Explosion.Effect", 0.8F);
}

}  // namespace

std::vector<SynthesizedClip> SynthesizeGameSounds() {
    std::vector<SynthesizedClip> clips;
    // The makers must share one signature for this list to compile; its order is the order of the
    // result.
    for (auto make : {MainTrack, HeadquarterTrack, MatchTrack, Click, Confirm, Build, Fire, Hit,
                      Explosion}) {
        std::shared_ptr<platform::AudioClip> clip = make();
        // The clip's own name serves as its address, so the two cannot differ.
        std::string address = clip->Name();
        clips.push_back({std::move(address), std::move(clip)});
    }
    return clips;
}

}  // namespace vandrel::tools
