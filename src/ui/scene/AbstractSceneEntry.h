#pragma once
// AbstractSceneEntry: the behaviour of a screen's scene that the scene stack works with. Its Id
// is the scene id it is pushed under; Load prepares the screen once its scene has loaded,
// Show and Hide switch it while it stays loaded, Unload releases it before its scene goes.
// It owns the signal Popped (Scene.Keys.Scene), registered on its carried object, which it
// emits whenever the stack takes it off, so others connect to it through the entry.
//
// Derived entries that override OnDestroy call this one: it ends every connection made to
// and from the entry, so nobody waits on the Popped of an entry that is gone.

#include <memory>

#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::scene {

class AbstractSceneEntry : public basic::DefaultKObjectBehavior {
public:
    AbstractSceneEntry();

    // The scene id the entry is pushed under.
    [[nodiscard]] virtual structure::Key Id() const = 0;
    // Prepares the screen after its scene has loaded (resources, dependent scenes); the stack
    // waits for what it returns. By default it is complete already.
    virtual std::shared_ptr<basic::ICompleteable> Load();
    // Releases the screen before its scene is unloaded.
    virtual void Unload() = 0;
    // Hides the screen; it stays loaded.
    virtual void Hide() = 0;
    // Shows the screen.
    virtual void Show() = 0;

    // Emits Popped.
    void Popped();

protected:
    void OnDestroy() override;

private:
    // Shared with the carried object's signal table, which outlives the behaviour's members.
    const std::shared_ptr<basic::Signal> m_popped;
};

}  // namespace kel::scene

KEL_TYPE_NAME(kel::scene::AbstractSceneEntry, "KEL.Lib.Scene.AbstractSceneEntry")
