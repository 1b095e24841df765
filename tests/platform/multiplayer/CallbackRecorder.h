#pragma once
// Records what a multiplayer client's callbacks saw, as lines in arrival order.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/multiplayer/IMultiplayerClient.h"

namespace platform::multiplayer {

struct CallbackRecorder : IMultiplayerCallbacks {
    void OnDisconnected(std::string_view a_reason) override {
        seen.push_back("disconnected: " + std::string(a_reason));
    }
    void OnPlayerPropertiesChanged(const RoomPlayer& a_player) override {
        if (!a_player.isLocal) {
            seen.push_back("properties of " + std::to_string(a_player.number));
        }
    }
    void OnEvent(std::uint8_t a_code, const Value& a_content, std::int32_t a_sender) override {
        seen.push_back("event " + std::to_string(a_code) + " " + std::to_string(a_content.AsInt()) +
                       " from " + std::to_string(a_sender));
    }
    void OnRefused(std::string_view a_reason) override {
        seen.push_back("refused: " + std::string(a_reason));
    }

    bool Saw(const std::string& a_line) const {
        return std::find(seen.begin(), seen.end(), a_line) != seen.end();
    }
    // The position of a line, or the count of lines when it was not seen.
    std::size_t IndexOf(const std::string& a_line) const {
        return static_cast<std::size_t>(std::find(seen.begin(), seen.end(), a_line) - seen.begin());
    }

    std::vector<std::string> seen;
};

}  // namespace platform::multiplayer
