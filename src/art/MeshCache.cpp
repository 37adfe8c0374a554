/*
 * Keeps one process-wide map from key to shared mesh; Get runs the build function only when the
 * key is missing.
 */
#include "art/MeshCache.h"

#include <map>
#include <string>

namespace {

std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>>& Entries() {
    static std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> entries;
    return entries;
}

}  // namespace

std::shared_ptr<engine::Mesh> MeshCache::Get(std::string_view key, const std::function<engine::Mesh()>& build) {
    auto& entries = Entries();
    if (auto found = entries.find(key); found != entries.end()) {
        return found->second;
    }
    // The mesh is built before anything is stored, so a build that throws leaves no half-made
    // entry.
    auto mesh = std::make_shared<engine::Mesh>(build());
    entries.emplace(std::string(key), mesh);
    return mesh;
}

int MeshCache::size() { return static_cast<int>(Entries().size()); }

// Drops only the cache's own references; meshes still held elsewhere live on.
void MeshCache::Clear() { Entries().clear(); }
