// The pooled templates of the road items, the weapons, the one-shot particles and the race
// screen's flying coins and labels. Each item and weapon template is built here with its game
// parts (components, colliders, the child trigger tagged "Item", the parts the logic moves) and a
// child "Model" under which the visual template "Visual/<template name>" is built when one is
// registered; parts that move on their own get "Visual/<template name>/<part name>". Particles
// are registered only when no real particle of that name is.
#pragma once

#include <string>
#include <vector>

class ItemTemplates {
public:
    // The templates "ItemPool" serves: road items, traffic cars and weapons.
    static const std::vector<std::string>& ItemPoolNames();
    static const std::vector<std::string>& ParticleNames();
    static const std::vector<std::string>& DropItemNames();
    // The template of a road item that gives one fixed item kind (CommonProp), by kind value.
    static std::string CommonPropName(int propType);

    // Registers them all (again); a particle already registered is left alone.
    static void Register();

    // How many of each template a race may need at once beyond what its first lap builds
    // (weapons of five cars, traffic, particles, flying coins), built when the scene is, so the
    // pools need build nothing later.
    struct Prewarm {
        const char* pool;
        const char* name;
        int count;
    };
    static const std::vector<Prewarm>& PrewarmCounts();
};
