// Marks an object as the holder of an item group laid out by the designers' tools.
#pragma once

#include "engine/Component.h"

class GroupItem : public engine::Component {};
