#pragma once
// UIResourceController: the process-wide store of the game's small icons (a plain singleton,
// made on first use, living for the process). Every icon is an asset resource whose id is the
// sprite kind "UIIcon" and whose category is the icon key, so the icon "UI.Delete" is loaded
// from the address UI.Delete.UIIcon. Icons once registered stay registered and loaded.
//
// Each icon set is registered by the first call of its operation, which the screen that needs
// it makes when its scene loads: the crafting icons at start, the mission map's, the
// headquarters' (and each of its rooms'), the level's. The mission map's and the
// headquarters' sets keep a flag each, so whichever comes second still registers its icons
// (the manager skips the ones it holds already).

#include <memory>
#include <unordered_set>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/structure/Key.h"
#include "core/structure/Singleton.h"
#include "data/resource/AssetResourceManager.h"
#include "platform/engine/AssetKinds.h"
#include "ui/ui/Image.h"

namespace vandrel::ui {

class UIResourceController : public kel::structure::Singleton<UIResourceController> {
public:
    // The icon registered under the key (it may still be loading); none, after the manager's
    // error, when the key was never registered.
    [[nodiscard]] kel::ui::SpriteResourcePtr Icon(const kel::structure::Key& a_id) const;
    // The first call registers the crafting icons "UI.Delete", "UI.Add", "UI.Save",
    // "UI.Error", "UI.Mount", "UI.Detail" and "UI.Modify" (an icon whose address is not in
    // the asset catalogue is logged and left out); every call gives the load of all icons
    // registered so far.
    std::shared_ptr<kel::basic::ICompleteable> InitCraftingResources();
    // The first call registers the mission map's icons: "Mission" joined with each mission
    // type "Story", "Multiplayer", "Wave"; every call gives the load of all icons.
    std::shared_ptr<kel::basic::ICompleteable> InitMapResources();
    // The first call registers the headquarters' icons: "Mission" joined with each mission
    // type "Story", "Multiplayer", "Wave", "Hotseat", then with each outcome "Gain.Rad",
    // "Gain.RadPercent", "Gain.Research", "Pain.Rad", "Pain.RadPercent", "Pain.Research",
    // then "UI.BuildUnit"; every call gives the load of all icons.
    std::shared_ptr<kel::basic::ICompleteable> InitBaseResources();
    // Registers the room's icons the first time the room id is seen; every call gives the
    // load of all icons.
    std::shared_ptr<kel::basic::ICompleteable> InitBaseRoomResources(
        const kel::structure::Key& a_roomId, const std::vector<kel::structure::Key>& a_icons);
    // The first call registers the level's icons "UI.BuildUnit", "UI.Attack", "UI.Ability",
    // "UI.Move", "UI.Empty"; every call gives the load of all icons.
    std::shared_ptr<kel::basic::ICompleteable> InitGameResources();

    // The fixed icon sets the operations above register, in their order.
    [[nodiscard]] static std::vector<kel::structure::Key> CraftingIcons();
    [[nodiscard]] static std::vector<kel::structure::Key> MapIcons();
    [[nodiscard]] static std::vector<kel::structure::Key> BaseIcons();
    [[nodiscard]] static std::vector<kel::structure::Key> GameIcons();

private:
    friend class kel::structure::Singleton<UIResourceController>;
    UIResourceController();

    // Registers the keys (those held already are skipped); the load of all icons.
    std::shared_ptr<kel::basic::ICompleteable> registerIcons(
        bool& a_once, const std::vector<kel::structure::Key>& a_icons);

    kel::structure::Key m_iconResourceKey;
    kel::resource::AssetResourceManagerPtr<platform::Picture> m_iconResourceManager;
    bool m_craftingInit = false;
    bool m_mapInit = false;
    bool m_baseInit = false;
    bool m_gameInit = false;
    std::unordered_set<kel::structure::Key, kel::structure::KeyHasher> m_loadedRooms;
};

}  // namespace vandrel::ui
