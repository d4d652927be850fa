#pragma once

namespace RadicalMaker {

// Chooses the Qt platform the tool draws on, before the application is
// made: one that reads the system's fonts and needs no display.
void chooseDrawingPlatform();

} // namespace RadicalMaker
