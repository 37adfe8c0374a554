/*
 * Keeps one unowned hooks pointer, null until Install; the latest call wins.
 */
#include "data/IAchievementHooks.h"

namespace {
IAchievementHooks* g_hooks = nullptr;
}

void IAchievementHooks::Install(IAchievementHooks* hooks) { g_hooks = hooks; }
IAchievementHooks* IAchievementHooks::Installed() { return g_hooks; }
