// Writes pictures as PNG files (screenshots).
#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <string>

namespace engine {

class PngFile {
public:
    // Writes the picture without its alpha. Returns an empty text on success, else what went wrong.
    static std::string Write(const std::filesystem::path& path, const Image& image);
};

}  // namespace engine
