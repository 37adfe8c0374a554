/*
 * Builds visual effects by name as small trees of particle systems, lines and meshes.
 * RegisterTemplates registers a builder for each entry of Names; the builder runs Make, which
 * checks the name, creates a root and fills it in the branch for that name. The helpers System,
 * ChildSystem, OneShot and Colors set the common fields, and the branches then adjust the rest. A
 * new effect needs both an entry in Names and a branch in Make: without the entry Make returns
 * null, and without the branch it returns a bare root.
 */
#include "art/ParticleArt.h"

#include "art/ArtColor.h"
#include "art/ArtMaterials.h"
#include "art/ArtShapes.h"
#include "art/ArtTextures.h"
#include "art/MeshCache.h"
#include "art/ModelKit.h"
#include "art/SkidTrail.h"
#include "art/Spinner.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "race/ShieldAnim.h"

#include <algorithm>
#include <functional>
#include <map>

using engine::GameObject;
using engine::ParticleBurst;
using engine::ParticleShape;
using engine::ParticleSpace;
using engine::ParticleSystem;

namespace {

// Chooses the material of a system. Glow has none here and leaves the particle system's own
// default in place.
enum class Look { Glow, Sparkle, Star, Smoke };

// Creates all three materials on the first call and shares them between the systems, so a change
// to one shows in each effect that uses it. It returns a reference, which is why even the empty
// pointer for Glow has to be static.
const std::shared_ptr<engine::Material>& MaterialFor(Look look) {
    static const auto sparkle = [] {
        auto m = engine::Material::Create(engine::ShaderKind::Additive, glm::vec4(1.0f), "ParticleSparkle");
        m->texture = ArtTextures::Sparkle();
        return m;
    }();
    // Stars and smoke are blended and not added like the sparkle: adding light would wash out
    // their colours and could never make grey smoke look dense.
    static const auto star = [] {
        auto m = engine::Material::Create(engine::ShaderKind::Unlit, glm::vec4(1.0f), "ParticleStar");
        m->texture = ArtTextures::Star();
        m->transparent = true;
        return m;
    }();
    static const auto smoke = [] {
        auto m = engine::Material::Create(engine::ShaderKind::Unlit, glm::vec4(1.0f), "ParticleSmoke");
        m->texture = ArtTextures::Puff();
        m->transparent = true;
        return m;
    }();
    static const std::shared_ptr<engine::Material> none;
    switch (look) {
        case Look::Sparkle: return sparkle;
        case Look::Star: return star;
        case Look::Smoke: return smoke;
        case Look::Glow: break;
    }
    return none;
}

// Double-sided, so the flat mark shows whichever way its strip happens to face.
const std::shared_ptr<engine::Material>& MarkMaterial() {
    static const auto mark = [] {
        auto m = engine::Material::Create(engine::ShaderKind::Unlit, glm::vec4(1.0f), "SkidMark");
        m->transparent = true;
        m->doubleSided = true;
        return m;
    }();
    return mark;
}

ParticleSystem* System(GameObject& object, Look look) {
    auto* system = object.AddComponent<ParticleSystem>();
    // An empty pointer means Glow, and assigning it would wipe the material the component starts
    // with.
    if (const auto& material = MaterialFor(look)) {
        system->sharedMaterial = material;
    }
    return system;
}

// A child holding another system, turned so its up axis points along direction.
ParticleSystem* ChildSystem(GameObject& parent, const char* name, Look look, const glm::vec3& at = glm::vec3(0.0f),
                            const glm::vec3& euler = glm::vec3(0.0f)) {
    GameObject* child = ModelKit::Pivot(parent.transform(), name, at, euler);
    return System(*child, look);
}

// Turns a system into a single puff: no steady emission, just one burst of the given count at time
// 0. It replaces the whole burst list, so extra bursts have to be added after this call.
void OneShot(ParticleSystem& s, float duration, int burst) {
    s.looping = false;
    s.duration = duration;
    s.emissionRate = 0.0f;
    s.bursts = {ParticleBurst{0.0f, burst}};
}

// Sets two start colours and a fade in which only the opacity changes, down to fadeTo. It
// overwrites the start colours with their opacity, so an effect that should be fainter must lower
// w after this call.
void Colors(ParticleSystem& s, uint32_t a, uint32_t b, float fadeTo = 0.0f) {
    s.startColor = ArtColor::Hex(a);
    s.startColorAlt = ArtColor::Hex(b);
    s.colorOverLifeStart = glm::vec4(1.0f);
    s.colorOverLifeEnd = glm::vec4(1.0f, 1.0f, 1.0f, fadeTo);
}

// Fire, flash and smoke of a blast; big scales everything.
void Blast(GameObject& root, float big, uint32_t fire, uint32_t fireAlt) {
    // Burst counts grow with big and are cut to whole numbers: 0.6 gives 10 fire particles, 6
    // puffs and 9 sparks, while 1.5 gives 27, 15 and 24. Lifetimes do not scale, so large and
    // small blasts last equally long.
    ParticleSystem& flash = *System(root, Look::Glow);
    OneShot(flash, 1.0f, static_cast<int>(18 * big));
    flash.shape = ParticleShape::Sphere;
    flash.shapeRadius = 0.5f * big;
    flash.startLifetime = {0.35f, 0.6f};
    flash.startSpeed = {4.0f * big, 9.0f * big};
    flash.startSize = {1.6f * big, 3.2f * big};
    flash.sizeOverLifeStart = 1.0f;
    flash.sizeOverLifeEnd = 0.3f;
    // Strong drag brakes the fast start, so the fireball swells at once and then hangs in place.
    flash.drag = 3.0f;
    Colors(flash, fire, fireAlt);
    // Two large particles that do not move make the bright centre. They grow while the fire around
    // them shrinks.
    ParticleSystem& core = *ChildSystem(root, "Flash", Look::Glow);
    OneShot(core, 0.6f, 2);
    core.startLifetime = {0.25f, 0.3f};
    core.startSpeed = 0.0f;
    core.startSize = {3.5f * big, 4.5f * big};
    core.sizeOverLifeStart = 0.6f;
    core.sizeOverLifeEnd = 1.4f;
    Colors(core, 0xFFC040, 0xFFA020);
    ParticleSystem& smoke = *ChildSystem(root, "Smoke", Look::Smoke);
    OneShot(smoke, 2.0f, static_cast<int>(10 * big));
    smoke.shape = ParticleShape::Hemisphere;
    smoke.shapeRadius = 0.8f * big;
    smoke.startLifetime = {0.8f, 1.4f};
    smoke.startSpeed = {1.5f * big, 3.5f * big};
    smoke.startSize = {1.5f * big, 2.8f * big};
    smoke.sizeOverLifeStart = 0.7f;
    smoke.sizeOverLifeEnd = 1.8f;
    // Negative gravity makes the smoke rise slowly as it spreads.
    smoke.gravityModifier = -0.08f;
    smoke.drag = 1.5f;
    Colors(smoke, 0xB8B8C8, 0xE0E0E8);
    // Has to follow Colors, which would set the opacity back.
    smoke.startColor.w = smoke.startColorAlt.w = 0.75f;
    ParticleSystem& sparks = *ChildSystem(root, "Sparks", Look::Sparkle);
    OneShot(sparks, 1.5f, static_cast<int>(16 * big));
    sparks.shape = ParticleShape::Hemisphere;
    sparks.startLifetime = {0.5f, 0.9f};
    sparks.startSpeed = {8.0f * big, 14.0f * big};
    sparks.startSize = {0.4f, 0.8f};
    // The sparks fall in arcs, unlike the smoke, and live in world space, so they keep their path
    // even if the effect's object moves on.
    sparks.gravityModifier = 1.2f;
    sparks.simulationSpace = ParticleSpace::World;
    Colors(sparks, 0xFFE27A, 0xFFFFFF);
}

// Declared ahead for Make; the body follows after Names, which it searches.
bool Known(const std::string& name);

// Checks the name before creating anything, so an unknown one returns null and leaves no stray
// root behind. The comparison is exact, including upper and lower case.
GameObject* Make(const std::string& name) {
    if (!Known(name)) {
        return nullptr;
    }
    GameObject* root = ModelKit::Root(name);
    if (name == "FX_jinbi01_hg") {
        ParticleSystem& s = *System(*root, Look::Sparkle);
        OneShot(s, 1.0f, 14);
        s.shape = ParticleShape::Sphere;
        s.shapeRadius = 0.6f;
        s.startLifetime = {0.4f, 0.75f};
        s.startSpeed = {3.0f, 6.0f};
        s.startSize = {0.6f, 1.1f};
        s.rotationSpeed = {-180.0f, 180.0f};
        // The sparkles shrink to a fifth of their size and fade to 0.2, so it is mostly the
        // shrinking that makes them vanish.
        s.sizeOverLifeEnd = 0.2f;
        s.gravityModifier = 0.4f;
        s.drag = 2.0f;
        Colors(s, 0xFFD23C, 0xFFFFFF, 0.2f);
    } else if (name == "explosion") {
        // This and the next two names share one recipe and differ only in size (0.6, 1.5 and 1.1)
        // and in the two fire colours.
        Blast(*root, 0.6f, 0xFF9A2E, 0xFFD23C);
    } else if (name == "FX_baozha02_hg") {
        Blast(*root, 1.5f, 0xFF7A1E, 0xFFC21E);
    } else if (name == "FX_daodan02_hg") {
        Blast(*root, 1.1f, 0xFF5A3A, 0xFFB020);
    } else if (name == "FX_baozha01_hg") {
        // The burst of turning into a robot and back: white flash, a ring of colours, stars.
        ParticleSystem& s = *System(*root, Look::Glow);
        OneShot(s, 2.0f, 40);
        s.shape = ParticleShape::Sphere;
        s.shapeRadius = 1.0f;
        s.startLifetime = {0.5f, 0.9f};
        s.startSpeed = {8.0f, 14.0f};
        s.startSize = {1.5f, 3.0f};
        s.drag = 3.0f;
        s.sizeOverLifeEnd = 0.2f;
        Colors(s, 0xFFFFFF, 0x8CE8FF);
        // The stars and the flash start 2 above the root, at about the middle of a robot or car
        // and not at its feet.
        ParticleSystem& stars = *ChildSystem(*root, "Stars", Look::Star, {0.0f, 2.0f, 0.0f});
        OneShot(stars, 2.0f, 18);
        stars.shape = ParticleShape::Sphere;
        stars.startLifetime = {0.8f, 1.3f};
        stars.startSpeed = {5.0f, 9.0f};
        stars.startSize = {0.8f, 1.4f};
        stars.rotationSpeed = {-200.0f, 200.0f};
        stars.drag = 2.0f;
        stars.gravityModifier = 0.3f;
        Colors(stars, 0xFFE04A, 0xFF6FC2, 0.0f);
        ParticleSystem& flash = *ChildSystem(*root, "Flash", Look::Glow, {0.0f, 2.0f, 0.0f});
        // A single still particle of size 9 that grows from 0.4 to 1.5 of it, so from 3.6 to 13.5,
        // within 0.4 seconds. It covers the moment of the change.
        OneShot(flash, 0.6f, 1);
        flash.startLifetime = 0.4f;
        flash.startSpeed = 0.0f;
        flash.startSize = 9.0f;
        flash.sizeOverLifeStart = 0.4f;
        flash.sizeOverLifeEnd = 1.5f;
        Colors(flash, 0xFFFFFF, 0xFFF4C0);
    } else if (name == "FX_wudijiasu01_hg") {
        // Speed-up: streaks streaming back from the car and a glow round it.
        ParticleSystem& streaks = *System(*root, Look::Glow);
        // No OneShot here, so the streaks flow at a steady rate. At 90 a second and at most 0.18
        // seconds of life, about 16 exist at a time.
        streaks.emissionRate = 90.0f;
        streaks.shape = ParticleShape::Sphere;
        streaks.shapeRadius = 1.4f;
        // Short-lived, so the trail ends before the chase camera, close behind, runs into it.
        streaks.startLifetime = {0.1f, 0.18f};
        streaks.startSpeed = {0.5f, 1.5f};
        streaks.startSize = {0.6f, 1.2f};
        // The streaks hardly move by themselves. In world space they stay where they were born and
        // the car drives away from them, which draws the trail; in local space they would ride
        // along with it.
        streaks.simulationSpace = ParticleSpace::World;
        streaks.sizeOverLifeEnd = 0.1f;
        Colors(streaks, 0x6FF4FF, 0xFFFFFF);
        ParticleSystem& glow = *ChildSystem(*root, "Aura", Look::Glow, {0.0f, 1.0f, 0.0f});
        glow.emissionRate = 12.0f;
        glow.startLifetime = {0.3f, 0.5f};
        glow.startSpeed = 0.0f;
        glow.startSize = {4.5f, 5.5f};
        glow.sizeOverLifeStart = 0.8f;
        glow.sizeOverLifeEnd = 1.2f;
        Colors(glow, 0x2A8CF0, 0x39E6FF);
        // At 12 a second and up to 0.5 seconds of life, as many as six of these large particles
        // overlap, so each is kept faint to leave the car visible.
        glow.startColor.w = glow.startColorAlt.w = 0.35f;
    } else if (name == "FX_hudun02") {
        // The shield: a glowing bubble with bands (it turns) and sparkles round it.
        ParticleSystem& s = *System(*root, Look::Sparkle);
        s.emissionRate = 16.0f;
        s.shape = ParticleShape::Sphere;
        s.shapeRadius = 2.8f;
        s.startLifetime = {0.5f, 0.9f};
        s.startSpeed = {0.2f, 0.6f};
        s.startSize = {0.5f, 0.9f};
        Colors(s, 0x8CE8FF, 0xFFFFFF);
        // The ShieldAnim sits on a pivot of its own, so it acts on the bubble and not on the root
        // with its sparkles.
        GameObject* bubble = ModelKit::Pivot(root->transform(), "Bubble", {0.0f, 1.2f, 0.0f});
        bubble->AddComponent<ShieldAnim>();
        auto sphere = MeshCache::Get("FX/ShieldBubble", [] {
            engine::Mesh m = ArtShapes::Sphere(3.0f, ArtColor::Hex(0x2A6CFF, 0.55f), 20, 12);
            // The bands have radius 3.02 against the sphere's 3, just enough to lie on top of it.
            // The first runs level round the bubble, and the second is turned by 90 degrees to
            // stand upright.
            ModelKit::Add(m, ArtShapes::Ring(3.02f, 0.08f, ArtColor::Hex(0x8CE8FF), 32, 4), glm::vec3(0.0f));
            ModelKit::Add(m, ArtShapes::Ring(3.02f, 0.08f, ArtColor::Hex(0x8CE8FF), 32, 4), glm::vec3(0.0f),
                          {90.0f, 0.0f, 0.0f});
            return m;
        });
        ModelKit::Part(bubble->transform(), "BubbleShell", sphere, glm::vec3(0.0f), glm::vec3(0.0f), ArtMaterials::Glow());
    } else if (name == "FX_citie01_hg") {
        // Magnet: sparks pulled in from all round, a magnet over the car.
        ParticleSystem& s = *System(*root, Look::Sparkle);
        s.emissionRate = 30.0f;
        s.shape = ParticleShape::Sphere;
        s.shapeRadius = 7.0f;
        s.startLifetime = {0.5f, 0.8f};
        // Negative speed sends the particles inwards from the sphere they start on. They cover
        // between 3 units (6 for 0.5 seconds) and 7.2 (9 for 0.8 seconds), so with a radius of 7
        // they end on the way or about at the middle.
        s.startSpeed = {-9.0f, -6.0f};
        s.startSize = {0.5f, 0.9f};
        Colors(s, 0xFF4F5E, 0x3AA0FF, 0.3f);
        auto magnet = MeshCache::Get("FX/Magnet", [] {
            // The magnet is modelled lying flat: half a ring in red, with two pale pole ends
            // running on along z from its tips at 0.7 to each side.
            engine::Mesh m = ArtShapes::Arc(0.7f, 0.28f, 180.0f, 360.0f, ArtColor::Hex(0xE8262B), 12, 6);
            for (const float side : {-1.0f, 1.0f}) {
                ModelKit::Add(m, ArtShapes::Cylinder(0.28f, 0.5f, ArtColor::Hex(0xDCE0E8), 10),
                              {side * 0.7f, 0.0f, 0.25f}, {90.0f, 0.0f, 0.0f});
            }
            engine::Mesh upright("Magnet");
            // Tips the finished shape by -90 degrees about x, which turns z into y, so the poles
            // point up. Doing it in the mesh leaves the object's own rotation free for the
            // Spinner.
            ModelKit::Add(upright, m, glm::vec3(0.0f), {-90.0f, 0.0f, 0.0f});
            return upright;
        });
        engine::MeshRenderer* icon = ModelKit::Part(root->transform(), "Magnet", magnet, {0.0f, 4.2f, 0.0f},
                                                    glm::vec3(0.0f), ArtMaterials::Bright());
        auto* spin = icon->gameObject().AddComponent<Spinner>();
        spin->degreesPerSecond = {0.0f, 120.0f, 0.0f};
        spin->bobHeight = 0.2f;
    } else if (name == "FX_shandian01_hg") {
        // Struck by lightning: crackling yellow sparks and a blue glow.
        ParticleSystem& s = *System(*root, Look::Sparkle);
        s.emissionRate = 45.0f;
        s.shape = ParticleShape::Sphere;
        s.shapeRadius = 2.0f;
        // Very short lives make the sparks flicker: at 45 a second, no more than about nine are
        // there at once. The random start angle keeps them from looking alike.
        s.startLifetime = {0.08f, 0.2f};
        s.startSpeed = {2.0f, 6.0f};
        s.startSize = {0.8f, 1.6f};
        s.startRotation = {0.0f, 360.0f};
        Colors(s, 0xFFF04A, 0xFFFFFF);
        ParticleSystem& glow = *ChildSystem(*root, "Glow", Look::Glow, {0.0f, 1.2f, 0.0f});
        glow.emissionRate = 10.0f;
        glow.startLifetime = {0.15f, 0.3f};
        glow.startSpeed = 0.0f;
        glow.startSize = {4.0f, 6.0f};
        Colors(glow, 0x6F8CFF, 0xB0C4FF);
        // Lowered to half after Colors, so the large glow tints the car without hiding it.
        glow.startColor.w = glow.startColorAlt.w = 0.5f;
    } else if (name == "FX_xuanyun01_hg") {
        // Dizzy: yellow stars circling over the driver's head, and twinkles.
        ParticleSystem& s = *System(*root, Look::Sparkle);
        s.emissionRate = 8.0f;
        s.shape = ParticleShape::Sphere;
        s.shapeRadius = 1.2f;
        s.startLifetime = {0.4f, 0.7f};
        s.startSpeed = {0.2f, 0.5f};
        s.startSize = {0.4f, 0.7f};
        Colors(s, 0xFFF4A0, 0xFFFFFF);
        GameObject* ring = ModelKit::Pivot(root->transform(), "StarRing", {0.0f, 3.3f, 0.0f});
        // Turning the ring carries all the stars round together, so none of them needs to work out
        // its own orbit.
        ring->AddComponent<Spinner>()->degreesPerSecond = {0.0f, 200.0f, 0.0f};
        auto star = MeshCache::Get("FX/DizzyStar", [] { return ArtShapes::Star(0.42f, 0.18f, 0.14f, ArtColor::Hex(0xFFE04A)); });
        // Four stars a quarter turn apart on a circle of radius 1.1, every second one raised by
        // 0.15. Star 1, for example, stands at (0, 0.15, 1.1) and is turned by -90 degrees, so
        // that its own x axis points away from the centre.
        for (int i = 0; i < 4; ++i) {
            const float a = glm::radians(90.0f * static_cast<float>(i));
            engine::MeshRenderer* part = ModelKit::Part(ring->transform(), "Star", star,
                                                        {std::cos(a) * 1.1f, 0.15f * static_cast<float>(i % 2), std::sin(a) * 1.1f},
                                                        {0.0f, -90.0f * static_cast<float>(i), 0.0f}, ArtMaterials::Bright());
            // A second Spinner, on the star itself and about z, adds a tumble to the circling.
            part->gameObject().AddComponent<Spinner>()->degreesPerSecond = {0.0f, 0.0f, 160.0f};
        }
    } else if (name == "FX_bianda01_hg") {
        // Growing big: pink puffs and sparkles bursting out, then drifting up.
        ParticleSystem& s = *System(*root, Look::Smoke);
        OneShot(s, 2.0f, 14);
        s.shape = ParticleShape::Hemisphere;
        s.shapeRadius = 1.5f;
        s.startLifetime = {0.7f, 1.1f};
        s.startSpeed = {3.0f, 6.0f};
        s.startSize = {1.5f, 2.5f};
        s.drag = 2.5f;
        // The puffs swell to 1.6 times their size while drag slows them, so the burst ends as a
        // soft cloud.
        s.sizeOverLifeEnd = 1.6f;
        Colors(s, 0xFF8FC8, 0xFFFFFF);
        ParticleSystem& sparkles = *ChildSystem(*root, "Sparkles", Look::Sparkle, {0.0f, 1.0f, 0.0f});
        OneShot(sparkles, 2.0f, 24);
        sparkles.shape = ParticleShape::Sphere;
        sparkles.shapeRadius = 2.0f;
        sparkles.startLifetime = {0.6f, 1.2f};
        sparkles.startSpeed = {1.0f, 3.0f};
        sparkles.startSize = {0.6f, 1.1f};
        // Negative gravity gives the sparkles their upward drift after the burst.
        sparkles.gravityModifier = -0.3f;
        Colors(sparkles, 0xFFE04A, 0xFF5FA8);
    } else if (name == "FX_pellojiasu01_hg") {
        // The robot's jets: two flames streaming back and down from its back.
        for (const float side : {-1.0f, 1.0f}) {
            // Each jet needs its own child, as the two differ in place. The turn of -120 degrees
            // about x takes the up axis to about (0, -0.5, -0.87), which is down and back.
            ParticleSystem& jet = *ChildSystem(*root, side < 0.0f ? "JetL" : "JetR", Look::Glow,
                                               {side * 0.6f, 2.8f, -0.8f}, {-120.0f, 0.0f, 0.0f});
            jet.emissionRate = 50.0f;
            jet.shape = ParticleShape::Cone;
            jet.coneAngle = 12.0f;
            jet.startLifetime = {0.2f, 0.35f};
            jet.startSpeed = {8.0f, 12.0f};
            jet.startSize = {0.8f, 1.3f};
            jet.sizeOverLifeEnd = 0.2f;
            // In world space the flames stay behind when the robot moves, and the jets draw out
            // into tails.
            jet.simulationSpace = ParticleSpace::World;
            Colors(jet, 0xFF9A2E, 0xFFE27A);
        }
        // The twinkles need no turn of their own, so this system sits directly on the root.
        ParticleSystem& s = *System(*root, Look::Sparkle);
        s.emissionRate = 12.0f;
        s.shape = ParticleShape::Sphere;
        s.shapeRadius = 2.5f;
        s.startLifetime = {0.3f, 0.5f};
        s.startSpeed = 0.5f;
        s.startSize = {0.5f, 0.9f};
        Colors(s, 0xFFF4A0, 0xFFFFFF);
    } else if (name == "FX_chidaoju01_hg") {
        // An item picked up: a ring of rainbow sparkles.
        ParticleSystem& s = *System(*root, Look::Star);
        OneShot(s, 1.5f, 20);
        s.shape = ParticleShape::Cone;
        // A cone this wide is almost flat, so the stars fly outwards as a ring and not upwards as
        // a fountain.
        s.coneAngle = 80.0f;
        s.shapeRadius = 1.0f;
        s.startLifetime = {0.6f, 1.0f};
        s.startSpeed = {5.0f, 8.0f};
        s.startSize = {0.7f, 1.2f};
        s.rotationSpeed = {-180.0f, 180.0f};
        s.drag = 2.0f;
        s.gravityModifier = 0.5f;
        Colors(s, 0xFF4F5E, 0x3AA0FF, 0.2f);
        ParticleSystem& more = *ChildSystem(*root, "Sparkles", Look::Sparkle, {0.0f, 1.5f, 0.0f});
        // A second burst from 1.5 higher, round in shape, fills the middle that the ring leaves
        // empty.
        OneShot(more, 1.0f, 16);
        more.shape = ParticleShape::Sphere;
        more.startLifetime = {0.4f, 0.7f};
        more.startSpeed = {3.0f, 6.0f};
        more.startSize = {0.6f, 1.0f};
        Colors(more, 0xFFE04A, 0x4CD964);
    } else if (name == "FX_pellogongji_hg" || name == "FX_tarvobianshen01") {
        // The robot's attack: a shock wave and sparks (gold, or blue for Cassar's).
        const bool blue = name == "FX_tarvobianshen01";
        ParticleSystem& wave = *System(*root, Look::Glow);
        // One wave starts every 0.4 seconds and lives 0.6, so a new one sets out before the last
        // has gone. Each spreads from 1.5 to 15 across, half to five times its size of 3.
        wave.emissionRate = 2.5f;
        wave.startLifetime = 0.6f;
        wave.startSpeed = 0.0f;
        wave.startSize = 3.0f;
        wave.sizeOverLifeStart = 0.5f;
        wave.sizeOverLifeEnd = 5.0f;
        Colors(wave, blue ? 0x3A8CFF : 0xFFB020, blue ? 0x8CE8FF : 0xFFE27A);
        ParticleSystem& sparks = *ChildSystem(*root, "Sparks", Look::Sparkle, {0.0f, 1.0f, 0.0f});
        sparks.emissionRate = 40.0f;
        sparks.shape = ParticleShape::Hemisphere;
        sparks.shapeRadius = 2.0f;
        sparks.startLifetime = {0.4f, 0.7f};
        sparks.startSpeed = {6.0f, 10.0f};
        sparks.startSize = {0.5f, 1.0f};
        // Full gravity pulls the sparks back down, so they spray up and out in short arcs.
        sparks.gravityModifier = 1.0f;
        Colors(sparks, blue ? 0x8CE8FF : 0xFFE27A, 0xFFFFFF);
    } else if (name == "FX_taihen01") {
        // Skid smoke left behind the wheel while drifting.
        ParticleSystem& s = *System(*root, Look::Smoke);
        // At 35 a second and at most 1.1 seconds of life, about 39 puffs exist at once, well under
        // the limit of 60 set below.
        s.emissionRate = 35.0f;
        s.shape = ParticleShape::Point;
        s.startLifetime = {0.7f, 1.1f};
        s.startSpeed = {0.3f, 0.8f};
        s.startSize = {0.7f, 1.0f};
        s.sizeOverLifeEnd = 2.2f;
        // The smoke has to stay on the road where the wheel was, so it lives in world space; there
        // it swells to 2.2 times its size and rises slightly.
        s.simulationSpace = ParticleSpace::World;
        s.gravityModifier = -0.05f;
        Colors(s, 0xD8DCE6, 0xFFFFFF);
        s.startColor.w = s.startColorAlt.w = 0.7f;
        s.maxParticles = 60;
        // And the dark mark the tyre leaves on the road.
        GameObject* mark = ModelKit::Pivot(root->transform(), "Mark");
        auto* line = mark->AddComponent<engine::LineRenderer>();
        // World space keeps the points already laid fixed on the road while the wheel moves on.
        // Along its length the line goes from an opacity of 0.6 to nothing, so it has no hard end.
        line->useWorldSpace = true;
        line->SetColors(ArtColor::Hex(0x2E3040, 0.6f), ArtColor::Hex(0x2E3040, 0.0f));
        line->SetWidth(0.4f);
        line->sharedMaterial = MarkMaterial();
        mark->AddComponent<SkidTrail>();
    } else if (name == "FX_huohua02") {
        // Drift sparks flying off the wheel.
        ParticleSystem& s = *System(*root, Look::Sparkle);
        s.emissionRate = 45.0f;
        s.shape = ParticleShape::Cone;
        s.coneAngle = 45.0f;
        s.startLifetime = {0.25f, 0.45f};
        s.startSpeed = {3.0f, 7.0f};
        s.startSize = {0.25f, 0.5f};
        // Strong gravity and short lives keep the sparks low, close to the wheel that throws them.
        s.gravityModifier = 1.5f;
        s.simulationSpace = ParticleSpace::World;
        Colors(s, 0xFFC21E, 0xFFF4A0);
        // Only about 20 sparks exist at a time (45 a second for at most 0.45 seconds), so the
        // limit is a ceiling that normal running does not reach.
        s.maxParticles = 60;
    }
    return root;
}

}  // namespace

// The one list of effect names: RegisterTemplates walks it and Known searches it. Each of its 17
// names has a branch in Make, and the two have to be kept in step.
const std::vector<std::string>& ParticleArt::Names() {
    static const std::vector<std::string> names = {
        "FX_wudijiasu01_hg", "FX_hudun02",        "FX_citie01_hg",   "FX_shandian01_hg", "FX_xuanyun01_hg",
        "FX_bianda01_hg",    "FX_pellojiasu01_hg", "FX_chidaoju01_hg", "FX_pellogongji_hg", "FX_tarvobianshen01",
        "FX_baozha01_hg",    "FX_taihen01",       "FX_huohua02",     "FX_jinbi01_hg",    "explosion",
        "FX_baozha02_hg",    "FX_daodan02_hg"};
    return names;
}

namespace {
// A plain search from front to back is enough for so short a list, as it runs just once for each
// effect built.
bool Known(const std::string& name) {
    const auto& names = ParticleArt::Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

// Returns a new tree on each call, or null for a name that is not in Names.
GameObject* ParticleArt::Build(const std::string& name) { return Make(name); }

void ParticleArt::RegisterTemplates() {
    for (const std::string& name : Names()) {
        // The name is captured by copy, so the builder keeps its own string and does not depend on
        // the loop variable.
        engine::Templates::Register(name, [name] { return Make(name); });
    }
}
