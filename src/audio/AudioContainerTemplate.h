// The template "Audio/AudioContainer": the object that carries the sound bank and the manager.
// Building it loads the bank into the running audio toolkit.
#pragma once

class AudioContainerTemplate {
public:
    static void Register();
};
