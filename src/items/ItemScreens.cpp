/*
 * Holds the shared screens pointer, null until an implementation registers itself.
 */
#include "items/ItemScreens.h"

ItemScreens* ItemScreens::Instance = nullptr;
