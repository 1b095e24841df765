/*
 * Both setters pass through one check and store width and height together or not at all, so a
 * refused call keeps the previous pair.
 */
#include "platform/engine/ScreenInfo.h"

#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

// The caller's a_what opens the log message, so it reads as a sentence.
bool Valid(int a_width, int a_height, const char* a_what) {
    if (a_width > 0 && a_height > 0) {
        return true;
    }
    LogError(std::string(a_what) + " must be positive; got " + std::to_string(a_width) + " x " +
             std::to_string(a_height));
    return false;
}

}  // namespace

void ScreenInfo::SetSize(int a_width, int a_height) {
    if (Valid(a_width, a_height, "The screen size")) {
        m_width = a_width;
        m_height = a_height;
    }
}

void ScreenInfo::SetDisplayResolution(int a_width, int a_height) {
    if (Valid(a_width, a_height, "The display resolution")) {
        m_displayWidth = a_width;
        m_displayHeight = a_height;
    }
}

}  // namespace platform
