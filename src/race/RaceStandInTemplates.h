// Registers plain stand-ins for the templates a race spawns whose real art is not registered yet:
// the characters' car and robot models named in Data/ModelData (with their animation managers) and
// the traffic cars. A template that is already registered is left alone.
#pragma once

class RaceStandInTemplates {
public:
    static void RegisterMissing();
};
