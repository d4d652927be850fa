#include "screenreader.h"

// A screen reader reaches Qt through AT-SPI on D-Bus, which the xcb platform
// answers and e2e_accessibility drives; the offscreen platform has no bridge.
bool askForAccessibilityAsAScreenReaderDoes(QWidget *)
{
    return false;
}
