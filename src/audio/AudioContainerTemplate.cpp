/*
 * Registers the builder of the container object. The sound bank is loaded each time the builder
 * runs, not at registration, and that step is skipped while no audio system is current.
 */
#include "audio/AudioContainerTemplate.h"

#include "audio/AudioManger.h"
#include "audio/SoundBank.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSystem.h"

#include <string>

void AudioContainerTemplate::Register() {
    engine::Templates::Register(std::string(AudioManger::kContainerTemplate), [] {
        if (engine::AudioSystem* audio = engine::AudioSystem::Current()) {
            SoundBank::LoadInto(*audio);
        }
        return engine::GameObject::Create(std::string(AudioManger::kContainerName));
    });
}
