/*
 * Defines the shared pointer, null until an implementer registers itself.
 */
#include "race/RaceScreens.h"

RaceScreens* RaceScreens::Instance = nullptr;
