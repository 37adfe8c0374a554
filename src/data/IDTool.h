// Character ids pack the character type and its upgrade level: id = type * 100 + level.
#pragma once

class IDTool {
public:
    static int GetModelType(int id) { return id / 100; }
    static int GetModelLevel(int id) { return id % 100; }
};
