#pragma once
// DeckSelectionWindow: the list of the player's decks of one faction, one DeckEntry row per
// deck (DeckList, the plain id "DeckList"), with the shared hero detail window
// ("HeroDetailWindow"), the not-enough-Rad dialog (id + "InsufficientRadDialog") and the
// instant-finish dialog (id + "FinishDialog") over the faction's deck stock and headquarters
// state. The deck choice shows it as it is; the deck overview derives from it.
//
// Show(faction) shows the faction's decks, with neither dialog nor the hero detail window open,
// once the deck list loader has loaded them (at once without a loader). The rows are rebuilt
// only when another faction is shown: the store's decks in order, those of another faction
// left out (the null faction keeps every deck), each with the first hero of the hero list of
// its hero key (none when none matches), its stock entry (made with count 0 when missing) and
// a row made by createDeckEntry and loaded. A row's hero button shows that hero in the hero
// detail window, which is hidden until then. In the choice, a row is in selection mode and
// its build button offers the instant buy of a copy. Close collapses every row and pops the
// scene as hidden.

#include <memory>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/DeckConfigurationDB.h"
#include "battlefield/game/unit/Deck.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "content/deck/DeckEntry.h"
#include "content/herosystem/Hero.h"
#include "content/herosystem/HeroDB.h"
#include "content/herosystem/HeroDetailWindow.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceManager.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/ui/InstantFinishDialog.h"
#include "headquarters/ui/InsufficientDialog.h"
#include "ui/ui/Frame.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace vandrel::decksystem {

// What loads the resources of a faction's deck lists (the deck list scenes' entry).
class IDeckListLoader {
public:
    virtual ~IDeckListLoader() = default;
    // The factions whose loads were asked for, in order.
    [[nodiscard]] virtual const std::vector<kel::structure::Key>& LoadedFactions() const = 0;
    // Starts the loads of the faction; completes when they have.
    virtual std::shared_ptr<kel::basic::ICompleteable> LoadFaction(
        const kel::structure::Key& a_faction) = 0;

protected:
    IDeckListLoader() = default;
    IDeckListLoader(const IDeckListLoader&) = default;
    IDeckListLoader& operator=(const IDeckListLoader&) = default;
};

class DeckSelectionWindow : public kel::ui::Frame {
public:
    // The loader (none: every faction counts as loaded) outlives the window.
    DeckSelectionWindow(kel::structure::Key a_id, IDeckListLoader* a_loader,
                        std::shared_ptr<kel::game::configuration::DeckConfigurationDB> a_decks,
                        kel::game::unit::IUnitLoaderPtr a_unitLoader,
                        std::shared_ptr<const herosystem::HeroDB> a_heroDB,
                        kel::resource::IResourceManagerPtr a_unitSpriteManager,
                        base::BaseStateManagerPtr a_baseState);

    // Shows the faction's decks (see above).
    void Show(const kel::structure::Key& a_faction);
    using Frame::Show;
    // Every row collapsed, then the scene popped as hidden.
    void Close() override;
    // Closes both dialogs and the hero detail window, then hides the window.
    void Hide() override;

    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& DeckList() const noexcept {
        return m_deckList;
    }
    [[nodiscard]] const herosystem::HeroDetailWindowPtr& HeroDetailWindow() const noexcept {
        return m_heroDetailWindow;
    }
    [[nodiscard]] const std::vector<deck::DeckEntryPtr>& Decks() const noexcept {
        return m_decks;
    }
    [[nodiscard]] const ui::InsufficientDialogPtr& InsufficientRadDialog() const noexcept {
        return m_insufficientRadDialog;
    }
    [[nodiscard]] const ui::InstantFinishDialogPtr& FinishDialog() const noexcept {
        return m_finishDialog;
    }
    [[nodiscard]] const base::BaseStateManagerPtr& BaseStateManager() const noexcept {
        return m_baseState;
    }
    [[nodiscard]] const std::shared_ptr<kel::game::configuration::DeckConfigurationDB>&
    DeckConfigurationDB() const noexcept {
        return m_deckDB;
    }
    [[nodiscard]] const std::shared_ptr<const herosystem::HeroDB>& HeroDB() const noexcept {
        return m_heroDB;
    }
    // The faction shown; none before the first list.
    [[nodiscard]] const kel::structure::Key& ShownFaction() const noexcept {
        return m_shownFaction;
    }

protected:
    // The scene the window belongs to ("DeckSelection").
    [[nodiscard]] virtual kel::structure::Key sceneId() const;
    // Rebuilds the rows when the faction is not the one shown, then shows the frame.
    virtual void showAfterLoading(const kel::structure::Key& a_faction);
    // The row of the configuration: in the choice, in selection mode with its buy offer.
    virtual deck::DeckEntryPtr createDeckEntry(
        const kel::game::configuration::DeckConfigurationPtr& a_configuration);
    // Loads the hero into the hero detail window and shows it.
    void onHeroDetailShownSlot(const herosystem::HeroPtr& a_hero);
    // The first hero of the hero list with the id; none when none has it.
    [[nodiscard]] herosystem::HeroPtr heroOf(const kel::structure::Key& a_heroId) const;

    std::vector<deck::DeckEntryPtr> m_decks;

private:
    void createModel(const kel::structure::Key& a_faction);
    // Hides both dialogs and the hero detail window.
    void closeDialogs();

    kel::ui::controls::AbstractListControlPtr m_deckList;
    herosystem::HeroDetailWindowPtr m_heroDetailWindow;
    ui::InsufficientDialogPtr m_insufficientRadDialog;
    ui::InstantFinishDialogPtr m_finishDialog;
    IDeckListLoader* m_loader;
    std::shared_ptr<kel::game::configuration::DeckConfigurationDB> m_deckDB;
    kel::game::unit::IUnitLoaderPtr m_unitLoader;
    std::shared_ptr<const herosystem::HeroDB> m_heroDB;
    base::BaseStateManagerPtr m_baseState;
    kel::structure::Key m_shownFaction;
    std::shared_ptr<kel::basic::ICompleteable> m_pendingLoad;
};

using DeckSelectionWindowPtr = std::shared_ptr<DeckSelectionWindow>;

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::DeckSelectionWindow,
              "KEL.Game.Vandrel.DeckSystem.DeckSelectionWindow")
