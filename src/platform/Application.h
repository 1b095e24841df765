#pragma once
// Application-wide engine state: the quit flag.

namespace platform {

// True once the application has been asked to quit.
bool IsQuitting();
// Asks the application to quit at the end of the current frame.
void Quit();
// Clears the quit flag (a fresh engine in tests).
void ResetQuit();

}  // namespace platform
