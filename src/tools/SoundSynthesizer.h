#pragma once
// The game's music and sound effects, synthesized: every clip is made from sine, triangle and
// noise voices with envelopes, the same samples on every run (the noise is seeded). The
// tracks loop seamlessly (each starts and ends at silence on a whole bar); the effects are
// short one-shots. vandrel-sounds writes them as wave files beside the list of the packaged
// clips (platform/engine/PackagedAudio.h).

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AssetKinds.h"

namespace vandrel::tools {

// The rate every clip is made at.
inline constexpr int kSoundRate = 22050;

struct SynthesizedClip {
    std::string address;  // the asset address: the clip key's full path and its kind
    std::shared_ptr<platform::AudioClip> clip;
};

// Every clip of the game, tracks first.
[[nodiscard]] std::vector<SynthesizedClip> SynthesizeGameSounds();

}  // namespace vandrel::tools
