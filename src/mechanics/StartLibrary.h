#pragma once
// StartLibrary: what the program does once at start-up, before any scene is loaded, so that the
// library's lower layers reach the higher ones: it installs every hook of the library on its
// Installed<T> slot (core/structure/Installed.h):
// - the battlefield's hit-action maker (unit::engine::HitActionMaker): the mechanics' HitAction;
// - the mesh destroyer the mesh-destroy action adds to a copy without one
//   (ui::engine::MeshDestroyerMaker): the UI's MeshDestroyer.
// Calling it again installs the same again. The game's own start-up calls it first, then
// registers the game's scene builders; the simulator, the benchmarks and the tests of whole
// matches call it as the game does. A test that stands in a hook of its own installs it for its
// scope afterwards (Installed<T>::Scope).

namespace kel {

void StartLibrary();

}  // namespace kel
