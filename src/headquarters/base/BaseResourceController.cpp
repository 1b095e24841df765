/*
 * Builds the headquarters state of the stored faction once per controller and gives it up when the
 * controller is destroyed. LoadProgressSystem guards the one build; buildBaseSystem then turns the
 * stored faction into a known key, puts its two database files in place, and chains user base,
 * research factory, research manager and state manager, each needing the ones before it. The deck
 * ids read from the configuration database go in last, as the state manager's sweep list. Failures
 * are logged and leave no state behind, so callers must expect a null state although the returned
 * completable is complete.
 */
#include "headquarters/base/BaseResourceController.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "content/crafting/CraftingController.h"
#include "content/unit/Keys.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/basic/filemanagement/FileHelper.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "headquarters/researchsystem/ResearchManager.h"
#include "headquarters/researchsystem/engine/ResearchFactory.h"
#include "platform/engine/Engine.h"

namespace vandrel::base {

using kel::basic::KObject;
using kel::db::sqlite::OpenMode;
using kel::db::sqlite::SqliteDatabase;
using kel::structure::Key;

namespace {

constexpr const char* kTag = "BaseResourceController";

// The ids of the decks the player's configuration database holds; none when it is not in
// place or cannot be read (then nothing is swept).
std::optional<BaseStateManager::KeySet> ExistingDecks() {
    std::string path;
    // The false flag leaves a file that is already there as it is; the research database below
    // passes true and is replaced by its image.
    if (!kel::basic::filemanagement::FileHelper::TryFileWritablePath(vandrel::crafting::CraftingController::kConfigurationDatabase,
                                                                      false, path)) {
        return std::nullopt;
    }
    try {
        SqliteDatabase db(path, OpenMode::Existing);
        // Declared after db, so the scope ends before the database object is destroyed on each way
        // out of the block.
        const kel::db::OpenScope scope(db);
        if (!scope.Opened()) {
            return std::nullopt;
        }
        const Key query("BaseResourceController.DeckIds");
        (void)db.PrepareQuery(query, "SELECT DeckConfigurationKey FROM DeckConfiguration;");
        BaseStateManager::KeySet decks;
        // The property names the column to read and fixes its type as a 64-bit integer. An empty
        // row or a value of another type gives a null pointer below and is passed over.
        const bool read = db.ReadEach(
            query, {}, {std::make_shared<kel::basic::Property<std::int64_t>>(Key("DeckConfigurationKey"), 0)},
            [&decks](SqliteDatabase::RowView a_row) {
                const auto* value = a_row.empty()
                                        ? nullptr
                                        : dynamic_cast<const kel::basic::Property<std::int64_t>*>(a_row[0]);
                if (value != nullptr) {
                    // The column stores a key as a number. A value that yields no hash is skipped;
                    // the others become keys made from the hash, without the deck's text.
                    if (const auto hash = kel::db::HashOfStored(value->Value())) {
                        decks.insert(Key("", *hash));
                    }
                }
            });
        // A failed read must not return the ids gathered so far: decks missing from a partial set
        // would count as deleted and their rows would be swept. A table that reads well but has no
        // rows gives an empty set, which is not the same as none.
        return read ? std::optional(std::move(decks)) : std::nullopt;
    } catch (const std::exception& a_error) {
        kel::debug::Logger::Warning(
            kTag, kel::Format("Cant read the decks; nothing is swept: {0}", a_error.what()));
        return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<kel::basic::ICompleteable> BaseResourceController::LoadProgressSystem() {
    const Key progressSystem("ProgressSystem");
    if (std::find(m_builtSystems.begin(), m_builtSystems.end(), progressSystem) ==
        m_builtSystems.end()) {
        // Recorded before the build runs, so a failed build is not tried again by this instance; a
        // new controller starts with an empty list.
        m_builtSystems.push_back(progressSystem);
        buildBaseSystem();
    }
    return kel::basic::CompletedCompleteable::Make();
}

void BaseResourceController::buildBaseSystem() {
    const auto& factions = unit::Keys::Faction();
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // A missing store and a store without a faction both give the null key, which matches neither
    // known faction and ends in the error below.
    const Key stored = store != nullptr && store->ContainsConfig(factions.Faction)
                           ? store->RetrieveConfig<Key>(factions.Faction)
                           : Key::Null();
    // Only the known factions name files, by their own texts.
    const Key* faction = stored == factions.Council ? &factions.Council
                         : stored == factions.Vuzu  ? &factions.Vuzu
                                                    : nullptr;
    if (faction == nullptr) {
        kel::debug::Logger::Error(
            kTag, kel::Format("The faction {0} is no known faction; no headquarters is built",
                              stored));
        return;
    }
    m_activeFaction = *faction;
    std::string userBasePath;
    std::string researchPath;
    // For "Council" the files are DB/CouncilUserBase.db and DB/CouncilResearch.db. The user base
    // is tried first, and when it fails the research file is not touched. The flags differ because
    // the user base holds the player's progress and must survive, while research is refreshed from
    // its image.
    if (!kel::basic::filemanagement::FileHelper::TryFileWritablePath(
            "DB/" + faction->FullPath() + "UserBase.db", false, userBasePath) ||
        !kel::basic::filemanagement::FileHelper::TryFileWritablePath(
            "DB/" + faction->FullPath() + "Research.db", true, researchPath)) {
        kel::debug::Logger::Error(
            kTag, kel::Format("The databases of {0} are not in place; no headquarters is built",
                              *faction));
        return;
    }
    try {
        auto userBase = std::make_shared<SqliteDatabase>(userBasePath, OpenMode::Existing);
        // Lives to the end of the try block, so it covers the making of the research manager and
        // of the state manager, which both receive this database.
        const kel::db::OpenScope scope(*userBase);
        auto* object = platform::Engine::Current().CreateObject("ResearchFactory", &Object());
        auto* factory = object->AddBehavior<researchsystem::engine::ResearchFactory>();
        // The factory is initialised before the research manager receives it.
        factory->Init();
        auto research = std::make_shared<SqliteDatabase>(researchPath, OpenMode::Existing);
        auto researchManager =
            KObject::Make<researchsystem::ResearchManager>(userBase, research, factory);
        // Assigned as the last step, so an exception in any earlier one cannot leave a half-built
        // state in the member.
        m_baseStateManager =
            KObject::Make<base::BaseStateManager>(userBase, researchManager, ExistingDecks());
    } catch (const std::exception& a_error) {
        kel::debug::Logger::Error(
            kTag, kel::Format("The headquarters of {0} cannot be built: {1}", *faction,
                              a_error.what()));
        m_baseStateManager = nullptr;
    }
}

void BaseResourceController::OnDestroy() {
    // Null when no build was asked for or when it failed; then there is nothing to unload.
    if (m_baseStateManager != nullptr) {
        m_baseStateManager->Unload();
    }
}

}  // namespace vandrel::base
