/*
 * Registers the game's icon sets with one resource manager and loads them. Each Init operation
 * passes its key list and a once-flag to registerIcons, which registers the list if the flag is
 * still false and then asks the manager to load everything it holds. Icon only looks up, so the
 * set with the wanted icon has to be registered first.
 */
#include "content/ui/UIResourceController.h"

#include <initializer_list>
#include <vector>

#include "content/ui/Keys.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "data/resource/Keys.h"
#include "data/resource/ResourceId.h"

namespace vandrel::ui {

using kel::structure::Key;

namespace {

// The mission icons of the types (or outcomes): "Mission" joined with each.
std::vector<Key> MissionIcons(std::initializer_list<const char*> a_names) {
    std::vector<Key> icons;
    for (const char* name : a_names) {
        // A name with a dot in it is one key, not two: "Gain.Rad" is joined as a whole behind
        // "Mission".
        icons.push_back(Keys::Resources().Mission + Key(name));
    }
    return icons;
}

}  // namespace

UIResourceController::UIResourceController()
    : m_iconResourceKey(kel::resource::Keys::Sprite().UIIcon),
      m_iconResourceManager(
          kel::basic::KObject::Make<kel::resource::AssetResourceManager<platform::Picture>>(
              kel::structure::StaticKey<"IconResourceManager">())) {}

kel::ui::SpriteResourcePtr UIResourceController::Icon(const Key& a_id) const {
    return m_iconResourceManager->Resource(kel::resource::MakeResourceId(m_iconResourceKey, a_id));
}

std::vector<Key> UIResourceController::CraftingIcons() {
    const Keys::ResourceKeys& icons = Keys::Resources();
    return {icons.UIDelete, icons.UIAdd,    icons.UISave,  icons.UIError,
            icons.UIMount,  icons.UIDetail, icons.UIModify};
}

std::vector<Key> UIResourceController::MapIcons() {
    return MissionIcons({"Story", "Multiplayer", "Wave"});
}

std::vector<Key> UIResourceController::BaseIcons() {
    std::vector<Key> icons =
        MissionIcons({"Story", "Multiplayer", "Wave", "Hotseat", "Gain.Rad", "Gain.RadPercent",
                      "Gain.Research", "Pain.Rad", "Pain.RadPercent", "Pain.Research"});
    icons.push_back(Keys::Resources().UIBuildUnit);
    return icons;
}

std::vector<Key> UIResourceController::GameIcons() {
    const Keys::ResourceKeys& icons = Keys::Resources();
    return {icons.UIBuildUnit, icons.UIAttack, icons.UIAbility, icons.UIMove, icons.UIEmpty};
}

std::shared_ptr<kel::basic::ICompleteable> UIResourceController::InitCraftingResources() {
    return registerIcons(m_craftingInit, CraftingIcons());
}

std::shared_ptr<kel::basic::ICompleteable> UIResourceController::InitMapResources() {
    return registerIcons(m_mapInit, MapIcons());
}

std::shared_ptr<kel::basic::ICompleteable> UIResourceController::InitBaseResources() {
    return registerIcons(m_baseInit, BaseIcons());
}

std::shared_ptr<kel::basic::ICompleteable> UIResourceController::InitBaseRoomResources(
    const Key& a_roomId, const std::vector<Key>& a_icons) {
    // The flag is a local copy here. For a new room it starts false and the icons are registered;
    // for a known room it starts true and a_icons is ignored, even when it differs from the first
    // list. The room set, not the flag, remembers the result, hence the insert afterwards.
    bool seen = m_loadedRooms.contains(a_roomId);
    auto load = registerIcons(seen, a_icons);
    m_loadedRooms.insert(a_roomId);
    return load;
}

std::shared_ptr<kel::basic::ICompleteable> UIResourceController::InitGameResources() {
    return registerIcons(m_gameInit, GameIcons());
}

std::shared_ptr<kel::basic::ICompleteable> UIResourceController::registerIcons(
    bool& a_once, const std::vector<Key>& a_icons) {
    if (!a_once) {
        // Set before Create and not reset, so a set is handed over once even when some of its
        // icons are left out.
        a_once = true;
        m_iconResourceManager->Create(m_iconResourceKey, a_icons);
    }
    return m_iconResourceManager->LoadAll();
}

}  // namespace vandrel::ui
