/*
 * Reads a packaged text list, decodes the wave resource named on each clip line and adds the clip
 * to the catalogue. A bad line is logged with its number and skipped, so it does not keep the
 * later ones from loading. The checks run from the line's shape through the resource and the
 * decoding to the address.
 */
#include "platform/engine/PackagedAudio.h"

#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/engine/AssetCatalogue.h"
#include "platform/engine/WaveFile.h"

namespace platform {

std::size_t RegisterPackagedAudio(AssetCatalogue& a_catalogue) {
    const auto list = LoadResourceBytes(kPackagedAudioList);
    if (!list) {
        return 0;
    }
    std::istringstream lines(std::string(list->begin(), list->end()));
    std::string line;
    std::size_t registered = 0;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before anything is skipped, so blank and comment lines count too and the number
        // in a warning matches the text file.
        ++number;
        std::istringstream words(line);
        std::string address;
        std::string resource;
        std::string extra;
        // Reading a word skips leading blanks, so an indented '#' also starts a comment; front()
        // is reached after a successful read, when the word has at least one character.
        if (!(words >> address) || address.front() == '#') {
            continue;
        }
        const std::string where = std::string(kPackagedAudioList) + " line " +
                                  std::to_string(number) + ": ";
        // Exactly two words are accepted: a missing resource name fails the first read, and a
        // third word makes the second one succeed.
        if (!(words >> resource) || (words >> extra)) {
            LogWarning(where + "a clip line is an address and a resource name");
            continue;
        }
        const auto bytes = LoadResourceBytes(resource);
        if (!bytes) {
            LogWarning(where + "there is no packaged resource " + resource);
            continue;
        }
        std::string error;
        auto clip = DecodeWave(address, *bytes, error);
        if (clip == nullptr) {
            LogWarning(where + resource + " is no clip: " + error);
            continue;
        }
        // Clips added by earlier lines count as well, so of two lines with the same address the
        // first one to load wins.
        if (a_catalogue.Validate(address)) {
            LogWarning(where + "the address " + address + " is taken");
            continue;
        }
        if (a_catalogue.Add(address, std::move(clip))) {
            ++registered;
        }
    }
    return registered;
}

}  // namespace platform
