#pragma once
// The resource key tables (Lib.Resource.Keys): the resource kinds (Entry) and the common
// resource ids of templates, audio and sprites. Their texts are stored data: names
// become parts of asset addresses and their hashes stand in the databases, so "Prefab"
// and the names ending in "Prefab" keep that form.

#include "core/structure/Key.h"

namespace kel::resource {

struct Keys {
    // The resource kinds, keys without namespace.
    struct ResourceKeys {
        structure::Key Keys{"Keys"};
        structure::Key Property{"Property"};
        structure::Key Stat{"Stat"};
        structure::Key Parameter{"Parameter"};
        structure::Key Template{"Prefab"};
        structure::Key Sprite{"Sprite"};
        structure::Key Audio{"Audio"};
        structure::Key Tag{"Tag"};
        structure::Key Configuration{"Configuration"};
        structure::Key AbilityBehaviorModules{"AbilityBehaviorModules"};
        structure::Key AbilityModuleTypeKey{"AbilityModuleTypeKey"};
    };
    // Template resource ids, under the kind key "Prefab".
    struct TemplateKeys {
        TemplateKeys();
        structure::Key CraftingModel;
        structure::Key GameModel;
        structure::Key CraftingTemplate;
        structure::Key GameTemplate;
        structure::Key AbilityTemplate;
        structure::Key AbilityModuleTemplate;
        structure::Key CutsceneTemplate;
    };
    // Audio resource ids, under the kind key "Audio".
    struct AudioKeys {
        AudioKeys();
        structure::Key Track;
        structure::Key Effect;
    };
    // Sprite resource ids: Icon without namespace, the others under the kind key "Sprite".
    struct SpriteKeys {
        SpriteKeys();
        structure::Key Icon;
        structure::Key TypeIcon;
        structure::Key SetIcon;
        structure::Key UIIcon;
        structure::Key BuildCardSprite;
        structure::Key AbilityCardSprite;
        structure::Key CardSprite;
        structure::Key CraftingCardSprite;
        structure::Key DetailSprite;
    };

    static const ResourceKeys& Entry();
    static const TemplateKeys& Template();
    static const AudioKeys& Audio();
    static const SpriteKeys& Sprite();
};

}  // namespace kel::resource
