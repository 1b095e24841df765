// vandrel-sounds RESOURCES: writes the game's synthesized clips (SoundSynthesizer.h) as wave
// files into RESOURCES/Audio, each named by its asset address, and the list of them,
// RESOURCES/Audio/Clips.txt (platform/engine/PackagedAudio.h). Exits 1, saying why, when a
// file cannot be written; 2 on wrong arguments.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/WaveFile.h"
#include "tools/SoundSynthesizer.h"
#include "tools/ToolFiles.h"

int main(int a_argc, char** a_argv) {
    constexpr const char* kTool = "vandrel-sounds";
    if (a_argc != 2) {
        std::fprintf(stderr, "usage: vandrel-sounds RESOURCES\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(a_argv[1]) / "Audio";
    if (!vandrel::tools::MakeFolder(kTool, folder)) {
        return 1;
    }
    std::string list = "# The game's clips: asset address, packaged resource (vandrel-sounds)\n";
    for (const vandrel::tools::SynthesizedClip& clip : vandrel::tools::SynthesizeGameSounds()) {
        if (!vandrel::tools::WriteFile(kTool, folder / (clip.address + ".wav"),
                                       platform::EncodeWave(*clip.clip))) {
            return 1;
        }
        list += clip.address + " Audio/" + clip.address + "\n";
    }
    return vandrel::tools::WriteFile(kTool, folder / "Clips.txt",
                                     std::vector<std::uint8_t>(list.begin(), list.end()))
               ? 0
               : 1;
}
