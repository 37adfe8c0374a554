// Connects the tables to the save document and the gift configuration: call Install() once at
// start-up, before the first table lookup that needs them.
#pragma once

class DataAdapters {
public:
    static void Install();
};
