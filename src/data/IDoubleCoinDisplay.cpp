/*
 * Keeps one unowned display pointer; null means no display is installed.
 */
#include "data/IDoubleCoinDisplay.h"

namespace {
IDoubleCoinDisplay* g_display = nullptr;
}

void IDoubleCoinDisplay::Install(IDoubleCoinDisplay* display) { g_display = display; }
IDoubleCoinDisplay* IDoubleCoinDisplay::Installed() { return g_display; }
