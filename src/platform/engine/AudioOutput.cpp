/*
 * Reads the recorded blocks back, either as one run of samples or as one volume per block for a
 * named source.
 */
#include "platform/engine/AudioOutput.h"

namespace platform {

std::vector<float> RecordingAudioOutput::Samples() const {
    std::vector<float> all;
    for (const AudioBlock& block : m_blocks) {
        all.insert(all.end(), block.samples.begin(), block.samples.end());
    }
    return all;
}

std::vector<float> RecordingAudioOutput::VolumesOf(const std::string& a_sourceName) const {
    std::vector<float> volumes;
    volumes.reserve(m_blocks.size());
    for (const AudioBlock& block : m_blocks) {
        // Stays -1 when no clip voice of that name is in the block, which keeps one entry per
        // block; of several sources with the same name, the last one counts.
        float volume = -1.0F;
        for (const VoiceLevel& voice : block.voices) {
            if (!voice.oneShot && voice.sourceName == a_sourceName) {
                volume = voice.volume;
            }
        }
        volumes.push_back(volume);
    }
    return volumes;
}

}  // namespace platform
