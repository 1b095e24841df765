#pragma once
// Vandrel.Translation.Keys: the game's translation namespaces, the sub keys that extend an
// entity key (the description of a hero is its key joined with "Detail" in "Hero", the brief
// of a mission its key joined with "Brief" in "Mission"), and the fixed text keys of buttons
// ("UI"), dialogs ("Dialog", the progress dialogs "Base") and in-game errors ("Message").
// Every key is namespace-less; the translation database stores the texts under these texts.

#include "core/structure/Key.h"

namespace vandrel::translation {

struct Keys {
    struct NamespaceKeys {
        kel::structure::Key Unit{"Unit"};
        kel::structure::Key Equipment{"Equipment"};
        kel::structure::Key Hero{"Hero"};
        kel::structure::Key Faction{"Faction"};
        kel::structure::Key Base{"Base"};
        kel::structure::Key Mission{"Mission"};
        kel::structure::Key Research{"Research"};
        kel::structure::Key Message{"Message"};
        kel::structure::Key UI{"UI"};
        kel::structure::Key Dialog{"Dialog"};
    };
    struct SubKeys {
        kel::structure::Key Brief{"Brief"};
        kel::structure::Key Detail{"Detail"};
    };
    // Translated in the namespace "UI".
    struct UITranslationKeys {
        kel::structure::Key Instant{"Instant"};
        kel::structure::Key ButtonAdd{"Button.Add"};
        kel::structure::Key ButtonApply{"Button.Apply"};
        kel::structure::Key ButtonCancel{"Button.Cancel"};
        kel::structure::Key ButtonRevert{"Button.Revert"};
        kel::structure::Key ButtonOk{"Button.Ok"};
        kel::structure::Key ButtonSave{"Button.Save"};
        kel::structure::Key ButtonCorrect{"Button.Correct"};
        kel::structure::Key ButtonDelete{"Button.Delete"};
        kel::structure::Key ButtonDetail{"Button.Detail"};
        kel::structure::Key ButtonMount{"Button.Mount"};
        kel::structure::Key ButtonModify{"Button.Modify"};
        kel::structure::Key ButtonSelect{"Button.Select"};
        kel::structure::Key ButtonStart{"Button.Start"};
        kel::structure::Key ButtonFinish{"Button.Finish"};
        kel::structure::Key ButtonReturn{"Button.Return"};
        kel::structure::Key ButtonResume{"Button.Resume"};
        kel::structure::Key ButtonBuy{"Button.Buy"};
        kel::structure::Key ButtonBuild{"Button.Build"};
        kel::structure::Key ButtonBuildUnit{"Button.BuildUnit"};
        kel::structure::Key ButtonMove{"Button.Move"};
        kel::structure::Key ButtonAbility{"Button.Ability"};
        kel::structure::Key ButtonAttack{"Button.Attack"};
    };
    // Translated in "Dialog", except the three progress texts, which are in "Base".
    struct DialogTranslationKeys {
        kel::structure::Key ConfigurationDelete{"Configuration.Delete"};
        kel::structure::Key UnitConfigurationDelete{"UnitConfiguration.Delete"};
        kel::structure::Key DeckConfigurationDelete{"DeckConfiguration.Delete"};
        kel::structure::Key ConfigurationAdd{"Configuration.Add"};
        kel::structure::Key ConfigurationSave{"Configuration.Save"};
        kel::structure::Key ConfigurationIncomplete{"Configuration.Incomplete"};
        kel::structure::Key ProgressInstantFinish{"Progress.InstantFinish"};
        kel::structure::Key ProgressCancel{"Progress.Cancel"};
        kel::structure::Key ProgressRadInsufficient{"Progress.RadInsufficient"};
    };
    // Translated in the namespace "Message". Two texts differ from their field names:
    // ErrorMoveNodeNotFree is "Error.NodeNotFree" and ErrorNoTargetInRange
    // "Error.ErrorNoTargetInRange".
    struct GameTranslationKeys {
        kel::structure::Key ErrorRadNotSufficient{"Error.RadNotSufficient"};
        kel::structure::Key ErrorNotEnoughActions{"Error.NotEnoughActions"};
        kel::structure::Key ErrorCantChangeUnit{"Error.CantChangeUnit"};
        kel::structure::Key ErrorMoveNodeNotAvailable{"Error.MoveNodeNotAvailable"};
        kel::structure::Key ErrorMoveNodeOccupiedByEnemy{"Error.MoveNodeOccupiedByEnemy"};
        kel::structure::Key ErrorMoveNodeNotFree{"Error.NodeNotFree"};
        kel::structure::Key ErrorNoTargetSelected{"Error.NoTargetSelected"};
        kel::structure::Key ErrorNoTargetInRange{"Error.ErrorNoTargetInRange"};
        kel::structure::Key ErrorBuildNodeNotFree{"Error.BuildNodeNotFree"};
        kel::structure::Key ErrorBuildRadNotSufficient{"Error.BuildRadNotSufficient"};
        kel::structure::Key ErrorMaxLevelReached{"Error.MaxLevelReached"};
        kel::structure::Key ErrorLevelRadNotSufficient{"Error.LevelRadNotSufficient"};
    };

    static const NamespaceKeys& Namespace();
    static const SubKeys& Sub();
    static const UITranslationKeys& UI();
    static const DialogTranslationKeys& Dialog();
    static const GameTranslationKeys& Game();
};

}  // namespace vandrel::translation
