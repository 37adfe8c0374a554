// The particle effects the race and the items play, registered as templates under the names the
// game spawns them by:
//   car effects ("CarParticlePool"): "FX_wudijiasu01_hg" speed-up aura, "FX_hudun02" shield bubble,
//   "FX_citie01_hg" magnet, "FX_shandian01_hg" struck by lightning, "FX_xuanyun01_hg" stun stars,
//   "FX_bianda01_hg" growing big, "FX_pellojiasu01_hg" robot jets, "FX_chidaoju01_hg" item picked
//   up, "FX_pellogongji_hg" robot attack, "FX_tarvobianshen01" Cassar's robot attack,
//   "FX_baozha01_hg" transformation burst, "FX_taihen01" skid smoke, "FX_huohua02" drift sparks;
//   scene effects ("SceneParticlePool"): "FX_jinbi01_hg" coin sparkle, "explosion" a bump,
//   "FX_baozha02_hg" a bomb or mine going off, "FX_daodan02_hg" a missile hit.
// Each root carries the ParticleSystem the game plays (its children follow with Play). Looping
// effects run until stopped; one-shot effects end by themselves within a couple of seconds.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class ParticleArt {
public:
    static const std::vector<std::string>& Names();
    // Builds the named effect (a new object); nothing for a name that is not one of them.
    static engine::GameObject* Build(const std::string& name);
    static void RegisterTemplates();
};
