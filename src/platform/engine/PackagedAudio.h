#pragma once
// The game's packaged sound clips: the resource "Audio/Clips" (a text file laid out by the
// build beside the clips) lists one clip a line as its asset address and the name of its
// wave file's resource, separated by blanks ("Music.Main.Track Audio/Music.Main.Track");
// blank lines and lines starting with '#' say nothing. RegisterPackagedAudio decodes every
// listed file (WaveFile.h) and puts the clip in the asset catalogue under its address, named
// by it. A line of another shape, a resource that is missing (or named absolute or climbing
// out of the resources folder), a file that does not decode and an address already in the
// catalogue are logged as engine warnings and passed over.

#include <cstddef>

namespace platform {

class AssetCatalogue;

// The resource name of the list.
inline constexpr const char* kPackagedAudioList = "Audio/Clips";

// Registers the listed clips; answers how many were put in the catalogue (0 without a list).
std::size_t RegisterPackagedAudio(AssetCatalogue& a_catalogue);

}  // namespace platform
