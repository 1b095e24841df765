// vandrel-sounds RESOURCES: writes the game's synthesized clips (SoundSynthesizer.h) as wave
// files into RESOURCES/Audio, each named by its asset address, and the list of them,
// RESOURCES/Audio/Clips.txt (platform/engine/PackagedAudio.h). Exits 1, saying why, when a
// file cannot be written; 2 on wrong arguments.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/WaveFile.h"
#include "tools/SoundSynthesizer.h"

namespace {

bool Write(const std::filesystem::path& a_path, const std::vector<std::uint8_t>& a_bytes) {
    std::ofstream out(a_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(a_bytes.data()),
              static_cast<std::streamsize>(a_bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "vandrel-sounds: cannot write %s\n", a_path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    if (a_argc != 2) {
        std::fprintf(stderr, "usage: vandrel-sounds RESOURCES\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(a_argv[1]) / "Audio";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "vandrel-sounds: cannot make %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    std::string list = "# The game's clips: asset address, packaged resource (vandrel-sounds)\n";
    for (const vandrel::tools::SynthesizedClip& clip : vandrel::tools::SynthesizeGameSounds()) {
        if (!Write(folder / (clip.address + ".wav"), platform::EncodeWave(*clip.clip))) {
            return 1;
        }
        list += clip.address + " Audio/" + clip.address + "\n";
    }
    return Write(folder / "Clips.txt", std::vector<std::uint8_t>(list.begin(), list.end())) ? 0 : 1;
}
