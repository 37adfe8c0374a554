// Every shipped table class in one list, for whoever needs to walk them all: loading them early,
// reloading them after the resources moved, measuring a full load.
#pragma once

#include "data/IData.h"

#include <functional>
#include <string_view>

class TableCatalogue {
public:
    // Calls visit with every table and the resource it loads from, in a fixed order.
    static void ForEach(const std::function<void(IData& table, std::string_view resource)>& visit);
    // Loads every table again from the current resource folder.
    static void ReloadAll();
};
