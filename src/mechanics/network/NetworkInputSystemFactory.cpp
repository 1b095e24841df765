/*
 * Replaces entries of a player list with networked wrappers, index by index. For a side of the
 * human type, Decorate asks the client for a networked object, has Spawn bind a new behaviour to
 * it, initialises and prepares that behaviour, and stores it through AsInput. Spawn also serves
 * NetworkMatch, for objects that arrive from another device.
 */
#include "mechanics/network/NetworkInputSystemFactory.h"

#include "battlefield/game/unit/Keys.h"
#include "core/debug/Logger.h"
#include "platform/engine/Engine.h"

namespace kel::network {

using game::input::IInputSystemPtr;

NetworkInputSystem* NetworkInputSystemFactory::Spawn(
    const std::shared_ptr<platform::multiplayer::IMultiplayerClient>& a_client,
    const std::shared_ptr<platform::multiplayer::NetworkedObject>& a_object) {
    auto* holder = platform::Engine::Current().CreateObject(NetworkInputSystem::k_templatePath);
    auto* input = holder->AddBehavior<NetworkInputSystem>();
    input->Attach(a_client, a_object);
    return input;
}

IInputSystemPtr NetworkInputSystemFactory::AsInput(NetworkInputSystem& a_input) {
    // The aliasing constructor pairs the ownership of Shared() with the address of the interface
    // base, the pointer NetworkMatch::SetUp later casts back down.
    return IInputSystemPtr(a_input.Shared(), static_cast<game::input::IInputSystem*>(&a_input));
}

std::vector<IInputSystemPtr> NetworkInputSystemFactory::Decorate(
    const std::shared_ptr<platform::multiplayer::IMultiplayerClient>& a_client,
    const std::vector<IInputSystemPtr>& a_players, game::map::Level* a_level) {
    std::vector<IInputSystemPtr> decorated;
    decorated.reserve(a_players.size());
    const structure::Key& human = game::unit::Keys::Player().HumanPlayerType;
    for (const IInputSystemPtr& player : a_players) {
        const game::unit::FactionPtr side = player != nullptr ? player->Player() : nullptr;
        // Null entries and sides without a configuration pass through too, so the code below can
        // read the configuration without further checks.
        if (side == nullptr || side->Configuration() == nullptr ||
            !(side->Configuration()->PlayerType() == human)) {
            decorated.push_back(player);
            continue;
        }
        std::shared_ptr<platform::multiplayer::NetworkedObject> object =
            a_client != nullptr ? a_client->Instantiate(NetworkInputSystem::k_templatePath)
                                : nullptr;
        // A null client takes the same path as a failed Instantiate. The original entry is still
        // pushed, because NetworkMatch::SetUp compares both lists position by position.
        if (object == nullptr) {
            debug::Logger::Error(NetworkInputSystem::k_type(),
                                 "NetworkInputSystemFactory cannot make the networked input of " +
                                     side->Configuration()->PlayerId().FullPath());
            decorated.push_back(player);
            continue;
        }
        NetworkInputSystem* input = Spawn(a_client, object);
        // Bound before the prepare call, which is applied here at once and checks the id
        // against the match's players.
        input->InitLocal(player, a_players, a_level);
        input->Prepare(side->Configuration()->PlayerId());
        decorated.push_back(AsInput(*input));
    }
    return decorated;
}

}  // namespace kel::network
