#pragma once
// Version: the game's version text, shown by the main scene's version label.

#include <string_view>

namespace vandrel {

struct Version {
    static constexpr std::string_view Game = "0.94 alpha";
};

}  // namespace vandrel
