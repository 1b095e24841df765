/*
 * Gives a set of resource links the build card sprite of a unit type, looked up under an id that
 * pairs the sprite key with the type.
 */
#include "content/unit/BuildCardPicture.h"

#include "data/resource/Keys.h"
#include "data/resource/ResourceId.h"

namespace vandrel::unit {

void AddBuildCardPicture(kel::resource::ResourceLinks* a_links,
                         const kel::resource::IResourceManager* a_imageResourceManager,
                         const kel::structure::Key& a_unitType) {
    const kel::structure::Key& picture = kel::resource::Keys::Sprite().BuildCardSprite;
    // The null tests must precede Find, which dereferences the links. A picture already present
    // ends the call before the manager is asked.
    if (a_links == nullptr || a_imageResourceManager == nullptr ||
        a_links->Find(picture) != nullptr) {
        return;
    }
    if (const kel::resource::IResourcePtr resource = a_imageResourceManager->UntypedResource(
            kel::resource::MakeResourceId(picture, a_unitType))) {
        (void)a_links->InsertResource(resource);
    }
}

}  // namespace vandrel::unit
