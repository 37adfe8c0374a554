/*
 * Keeps one unowned source pointer, null until Install is called.
 */
#include "data/IGiftStateSource.h"

namespace {
IGiftStateSource* g_source = nullptr;
}

void IGiftStateSource::Install(IGiftStateSource* source) { g_source = source; }
IGiftStateSource* IGiftStateSource::Installed() { return g_source; }
