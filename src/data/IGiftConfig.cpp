/*
 * Keeps one unowned configuration pointer, null until Install replaces it.
 */
#include "data/IGiftConfig.h"

namespace {
IGiftConfig* g_config = nullptr;
}

void IGiftConfig::Install(IGiftConfig* config) { g_config = config; }
IGiftConfig* IGiftConfig::Installed() { return g_config; }
