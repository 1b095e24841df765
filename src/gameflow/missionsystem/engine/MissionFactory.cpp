/*
 * Turns the linked resources of one mission into a mission component. createNewComponent checks
 * the resources, reads the kind, has createMissionPlayers convert the listed players, and hands
 * the same set of arguments to the class matching the kind. A null result means that no mission
 * was made. Problems with a single player cost only that player, not the mission.
 */
#include "gameflow/missionsystem/engine/MissionFactory.h"

#include <cstdint>
#include <memory>

#include "battlefield/game/unit/Keys.h"
#include "content/db/MissionResourceLinksDBController.h"
#include "core/basic/EmptyCommand.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/resource/Keys.h"
#include "gameflow/missionsystem/Keys.h"
#include "gameflow/missionsystem/RewardCommands.h"
#include "mechanics/abilities/db/ReaderSupport.h"

namespace vandrel::missionsystem::engine {

using kel::basic::KObject;
using kel::basic::PropertyCollection;
using kel::game::capability::db::KeyValue;
using kel::structure::Key;

namespace {

constexpr const char* kTag = "MissionFactory";

// The integer value under the key; none when missing or of another kind.
std::optional<std::int32_t> IntOf(const PropertyCollection& a_properties, const Key& a_key) {
    if (!a_properties.HasProperty(a_key)) {
        return std::nullopt;
    }
    const auto typed = kel::basic::TypedProperty<std::int32_t>(a_properties.Property(a_key));
    if (typed == nullptr) {
        return std::nullopt;
    }
    return typed->Value();
}

}  // namespace

std::vector<AbstractMission::MissionPlayer> MissionFactory::createMissionPlayers(
    const PropertyCollection& a_parameters) {
    using Players = vandrel::db::MissionResourceLinksDBController::MissionPlayers;
    std::vector<AbstractMission::MissionPlayer> players;
    const Key& listed = Keys::Mission().MissionPlayer;
    // A mission without a player list is accepted silently, whereas a list stored under another
    // type is logged below. Both give an empty result.
    if (!a_parameters.HasProperty(listed)) {
        return players;
    }
    const auto typed = kel::basic::TypedProperty<Players>(a_parameters.Property(listed));
    if (typed == nullptr) {
        kel::debug::Logger::Error(kTag, "Mission factory mission params are missing!");
        return players;
    }
    const Key& faction = kel::game::unit::Keys::Faction().Faction;
    const Key& playerType = kel::game::unit::Keys::Player().PlayerType;
    const Key deckKey("DeckConfigurationKey");
    for (const auto& collection : typed->Value()) {
        // A null collection leaves all three values empty, so the one check below covers it
        // together with missing entries.
        const auto type = collection != nullptr ? KeyValue(*collection, playerType) : std::nullopt;
        const auto side = collection != nullptr ? KeyValue(*collection, faction) : std::nullopt;
        const auto deck = collection != nullptr ? IntOf(*collection, deckKey) : std::nullopt;
        // Skipping closes the gap: if the second of three players lacks its deck, the first and
        // third end up at positions 0 and 1. A position in the result therefore need not match the
        // one in the stored list.
        if (!type || !side || !deck) {
            kel::debug::Logger::Error(kTag, "Mission factory mission params are missing!");
            continue;
        }
        // The cast keeps the bits of the stored integer, so 7 stays 7 and -1 becomes 4294967295.
        players.push_back(AbstractMission::MissionPlayer{
            *type, *side, Key("", static_cast<std::uint32_t>(*deck))});
    }
    return players;
}

kel::mvc::KComponentPtr MissionFactory::createNewComponent(
    const Key& a_id, const kel::resource::PropertyResourcePtr& a_parameters,
    const kel::resource::ResourceLinksPtr& a_resources) {
    // The "Stat" entry must be present and also be a PropertyResource, as the cast gives null for
    // any other resource type.
    if (a_parameters == nullptr || a_resources == nullptr ||
        std::dynamic_pointer_cast<kel::resource::PropertyResource>(
            a_resources->FindResource(kel::resource::Keys::Entry().Stat)) == nullptr) {
        return nullptr;
    }
    // A missing kind ends here without a log entry. Only a kind that is present but unknown
    // reaches the error at the end.
    const auto kind = KeyValue(a_parameters->Properties(), Keys::Mission().MissionType);
    if (!kind) {
        return nullptr;
    }
    const auto players = createMissionPlayers(a_parameters->Properties());
    // Gain and pain command both carry the mission's id, and the gain is 1000 for each of the four
    // kinds.
    std::shared_ptr<kel::basic::ICommand> gain =
        KObject::Make<RadChangeCommand>(a_id, Keys::Outcomes().GainRad, 1000);
    std::shared_ptr<kel::basic::ICommand> pain = KObject::Make<kel::basic::EmptyCommand>(a_id);
    const Keys::MissionTypes& types = Keys::Types();
    // The four branches differ only in the class they make.
    // MissionResourceController::createResources lists the same four kinds for the default
    // pictures, so adding a kind concerns both places.
    if (*kind == types.Story) {
        return KObject::Make<StoryMission>(a_id, *kind, players, gain, pain, a_resources);
    }
    if (*kind == types.Multiplayer) {
        return KObject::Make<MultiplayerMission>(a_id, *kind, players, gain, pain, a_resources);
    }
    if (*kind == types.Hotseat) {
        return KObject::Make<HotseatMission>(a_id, *kind, players, gain, pain, a_resources);
    }
    if (*kind == types.Wave) {
        return KObject::Make<WaveMission>(a_id, *kind, players, gain, pain, a_resources);
    }
    // The players and commands built above are simply released here, as no mission took them over.
    kel::debug::Logger::Error(
        kTag, kel::Format("MissionFactory cant create Mission for type {0}", *kind));
    return nullptr;
}

}  // namespace vandrel::missionsystem::engine
