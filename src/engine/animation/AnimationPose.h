// A pose of named parts ("bones") of a model, each as a change from the part's rest placement:
// an offset added to its local position, a turn applied after its rest rotation and a factor on
// its rest scale. Procedural clips write poses; the animator blends them and puts them on the
// parts. A part the pose does not mention stays at rest.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BonePose {
    glm::vec3 offset{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

class AnimationPose {
public:
    // The part's entry, added at rest the first time it is named.
    BonePose& Bone(std::string_view name);
    // Adds to the part's offset, turns it further (Euler degrees, applied z, x, y like transforms)
    // and multiplies its scale.
    void Move(std::string_view name, const glm::vec3& offset);
    void Rotate(std::string_view name, const glm::vec3& eulerDegrees);
    void Scale(std::string_view name, const glm::vec3& factor);
    void Scale(std::string_view name, float factor) { Scale(name, glm::vec3(factor)); }

    // Every part back to rest; the names stay, so a warm pose allocates nothing.
    void Reset();
    int boneCount() const { return static_cast<int>(names_.size()); }
    const std::string& boneName(int index) const { return names_[static_cast<size_t>(index)]; }
    const BonePose& bone(int index) const { return bones_[static_cast<size_t>(index)]; }
    // The entry of a part, or nothing when the pose never named it.
    const BonePose* Find(std::string_view name) const;

    // out = from blended towards to by weight (0: from, 1: to); parts missing on one side blend
    // with rest. out must be a third pose.
    static void Blend(const AnimationPose& from, const AnimationPose& to, float weight, AnimationPose& out);

private:
    int IndexOf(std::string_view name) const;

    std::vector<std::string> names_;
    std::vector<BonePose> bones_;
};

}  // namespace engine
