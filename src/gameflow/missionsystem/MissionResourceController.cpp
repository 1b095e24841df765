/*
 * Loads the mission data once and turns it into a store of missions with their pictures.
 * LoadMissionSystem first makes the factory and two resource managers, createResources fills the
 * managers from the database, and createModel links the entries of each mission and attaches a
 * detail picture. The mission store is then built over that model and the factory. These steps
 * share member state and depend on their order, with the picture load started last.
 */
#include "gameflow/missionsystem/MissionResourceController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "content/db/MissionResourceLinksDBController.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/filemanagement/FileHelper.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/resource/PropertyResourceManagerDBInitializer.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceId.h"
#include "gameflow/missionsystem/Keys.h"
#include "platform/engine/Engine.h"

namespace vandrel::missionsystem {

using kel::basic::KObject;
using kel::structure::Key;

namespace {

constexpr const char* kTag = "MissionResourceController";

}  // namespace

std::shared_ptr<kel::basic::ICompleteable> MissionResourceController::LoadMissionSystem(
    const Key& a_faction) {
    // This key marks the one part that is loaded. It is recorded before any work starts, so a load
    // that only logged errors also counts as done and is not tried again. The faction is stored
    // after the check, so a later call with another faction leaves the first in place.
    const Key loaded("MissionSystem");
    if (std::find(m_loadedParts.begin(), m_loadedParts.end(), loaded) != m_loadedParts.end()) {
        return kel::basic::CompletedCompleteable::Make();
    }
    m_loadedParts.push_back(loaded);
    m_activeFaction = a_faction;

    std::string path;
    // A failure here is logged without returning. The managers, the model and the store are still
    // created, so MissionDB is set after the first load.
    if (!kel::basic::filemanagement::FileHelper::TryFileWritablePath(kDatabase, true, path)) {
        kel::debug::Logger::Error(
            kTag, kel::Format("MissionResourceController cannot put {0} in place", kDatabase));
    }
    auto db = std::make_shared<kel::db::sqlite::SqliteDatabase>(
        path, kel::db::sqlite::OpenMode::Existing);

    platform::SceneObject* object =
        platform::Engine::Current().CreateObject("MissionFactory", &Object());
    m_missionFactory = object->AddBehavior<engine::MissionFactory>();
    // The factory is initialised before the mission store below receives it by reference.
    m_missionFactory->Init();

    m_propertyResourceManager = KObject::Make<kel::resource::PropertyResourceManager>(
        Key("MissionPropertyResourceManager"));
    m_spriteResourceManager = KObject::Make<kel::resource::AssetResourceManager<platform::Picture>>(
        Key("MissionSpriteResourceManager"));
    // createResources has to come first, because createModel links the properties it read and
    // looks up the default pictures it registered.
    createResources(db);
    createModel();
    m_missionDB =
        std::make_shared<missionsystem::MissionDB>(m_missionModel, *m_missionFactory.Get());
    // This comes after createModel, which may register further pictures named by single missions.
    // Started earlier, the load would not have those to pick up.
    return m_spriteResourceManager->LoadAll();
}

void MissionResourceController::createResources(
    const std::shared_ptr<kel::db::sqlite::SqliteDatabase>& a_db) {
    const auto& entry = kel::resource::Keys::Entry();
    try {
        // The scope object lives until the end of the try block, so both reads happen within it,
        // and it is also released when one of them throws.
        const kel::db::OpenScope open(*a_db);
        const auto reader = std::make_shared<vandrel::db::MissionResourceLinksDBController>(a_db);
        // Both initializers write to the same property manager through the same reader. An
        // exception in this first one skips the parameters as well.
        kel::db::resource::PropertyResourceManagerDBInitializer(entry.Stat, reader,
                                                                m_propertyResourceManager)
            .Init();
        kel::db::resource::PropertyResourceManagerDBInitializer(entry.Parameter, reader,
                                                                m_propertyResourceManager)
            .Init();
    } catch (const std::exception& error) {
        kel::debug::Logger::Error(
            kTag, kel::Format("MissionResourceController cannot read {0}: {1}", kDatabase,
                              std::string(error.what())));
    }
    const Keys::MissionTypes& types = Keys::Types();
    const Key mission("Mission");
    // Standing outside the try block, this also runs after a failed read. Each key is a sum of
    // three parts, for instance active faction + "Mission" + types.Story, and createModel must add
    // the same parts in the same order to find the picture again.
    m_spriteResourceManager->Create(
        kel::resource::Keys::Sprite().DetailSprite,
        {m_activeFaction + mission + types.Story, m_activeFaction + mission + types.Multiplayer,
         m_activeFaction + mission + types.Hotseat, m_activeFaction + mission + types.Wave});
}

void MissionResourceController::createModel() {
    const auto& entry = kel::resource::Keys::Entry();
    const Key& detail = kel::resource::Keys::Sprite().DetailSprite;
    m_missionModel = KObject::Make<kel::resource::ResourceLinksListResourceManagerModel>();
    m_missionModel->AddResources(m_propertyResourceManager, {m_propertyResourceManager});
    for (const kel::resource::ResourceLinksPtr& links : m_missionModel->Values()) {
        if (links == nullptr) {
            continue;
        }
        kel::resource::IResourcePtr picture;
        const auto stats = std::dynamic_pointer_cast<kel::resource::PropertyResource>(
            links->FindResource(entry.Stat));
        // The stat's key without its namespace.
        const Key own = detail.NamespaceLess();
        // A picture named by the mission's own stat wins, and the default of its kind is used only
        // without one.
        if (stats != nullptr && stats->Properties().HasProperty(own)) {
            const Key named = stats->Properties().Value<Key>(own);
            const auto id = kel::resource::MakeResourceId(detail, named);
            // Missions can name the same picture, so it is registered for the first of them and
            // found by the others. Create takes the bare key, while the lookup uses the id made
            // from the detail kind and that key.
            if (!m_spriteResourceManager->HasResource(id)) {
                m_spriteResourceManager->Create(detail, {named});
            }
            picture = m_spriteResourceManager->Resource(id);
        } else {
            const auto parameters = std::dynamic_pointer_cast<kel::resource::PropertyResource>(
                links->FindResource(entry.Parameter));
            const Key kind = parameters != nullptr
                                 ? parameters->Properties().Value<Key>(Keys::Mission().MissionType)
                                 : Key::Null();
            picture = m_spriteResourceManager->Resource(
                kel::resource::MakeResourceId(detail, m_activeFaction + Key("Mission") + kind));
        }
        // Without a picture the links stay as they are, and the mission remains in the model.
        if (picture != nullptr) {
            (void)links->InsertResource(picture);
        }
    }
}

}  // namespace vandrel::missionsystem
