/*
 * Builds the key tables and hands each out through a Singleton accessor, so callers share one
 * instance per table. The template, audio and sprite constructors call Entry() for their namespace
 * key, which makes the kind table a prerequisite of the other three. ResourceKeys must therefore
 * never call back into Template(), Audio() or Sprite().
 */
#include "data/resource/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::resource {

using structure::Key;

Keys::TemplateKeys::TemplateKeys()
    : CraftingModel("CraftingModel", Entry().Template),
      GameModel("GameModel", Entry().Template),
      CraftingTemplate("CraftingTemplate", Entry().Template),
      GameTemplate("GameTemplate", Entry().Template),
      AbilityTemplate("AbilityPrefab", Entry().Template),
      AbilityModuleTemplate("AbilityModulePrefab", Entry().Template),
      CutsceneTemplate("CutscenePrefab", Entry().Template) {}

Keys::AudioKeys::AudioKeys() : Track("Track", Entry().Audio), Effect("Effect", Entry().Audio) {}

// Icon takes no namespace, so it is a different key from one named "Icon" under Entry().Sprite;
// lookups must use this form.
Keys::SpriteKeys::SpriteKeys()
    : Icon("Icon"),
      TypeIcon("TypeIcon", Entry().Sprite),
      SetIcon("SetIcon", Entry().Sprite),
      UIIcon("UIIcon", Entry().Sprite),
      BuildCardSprite("BuildCardSprite", Entry().Sprite),
      AbilityCardSprite("AbilityCardSprite", Entry().Sprite),
      CardSprite("CardSprite", Entry().Sprite),
      CraftingCardSprite("CraftingCardSprite", Entry().Sprite),
      DetailSprite("DetailSprite", Entry().Sprite) {}

const Keys::ResourceKeys& Keys::Entry() {
    return structure::Singleton<ResourceKeys>::Instance();
}
const Keys::TemplateKeys& Keys::Template() {
    return structure::Singleton<TemplateKeys>::Instance();
}
const Keys::AudioKeys& Keys::Audio() {
    return structure::Singleton<AudioKeys>::Instance();
}
const Keys::SpriteKeys& Keys::Sprite() {
    return structure::Singleton<SpriteKeys>::Instance();
}

}  // namespace kel::resource
