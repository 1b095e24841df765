#pragma once
// The build card picture of a unit type: the resource "BuildCardSprite" (Sprite kind) of the
// type's category in the unit sprite manager, added to links that lack one.

#include "core/structure/Key.h"
#include "data/resource/IResourceManager.h"
#include "data/resource/ResourceLinks.h"

namespace vandrel::unit {

// Unless the links hold a "BuildCardSprite" of any category already, asks the manager for the
// type's one and inserts it when there is one (the manager logs a miss). Nothing without links
// or without a manager.
void AddBuildCardPicture(kel::resource::ResourceLinks* a_links,
                         const kel::resource::IResourceManager* a_imageResourceManager,
                         const kel::structure::Key& a_unitType);

}  // namespace vandrel::unit
