/*
 * Keeps one unowned grant pointer, null until Install sets it.
 */
#include "data/IItemGrant.h"

namespace {
IItemGrant* g_grant = nullptr;
}

void IItemGrant::Install(IItemGrant* grant) { g_grant = grant; }
IItemGrant* IItemGrant::Installed() { return g_grant; }
