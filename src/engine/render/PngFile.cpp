/*
 * Saves an RGBA picture as an RGB PNG, creating the target folder first and reporting failure as
 * text.
 */
#include "engine/render/PngFile.h"

#include <stb_image_write.h>

#include <fmt/format.h>

#include <system_error>
#include <vector>

namespace engine {

std::string PngFile::Write(const std::filesystem::path& path, const Image& image) {
    // A buffer shorter than width * height * 4 is refused too, since the copy below would read
    // past its end.
    if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        return fmt::format("no picture to write to '{}'", path.string());
    }
    if (path.has_parent_path()) {
        std::error_code error;
        // The error code keeps this from throwing; if the folder is still missing, the write below
        // fails and reports it.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
    for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
        rgb[j] = image.rgba[i];
        rgb[j + 1] = image.rgba[i + 1];
        rgb[j + 2] = image.rgba[i + 2];
    }
    if (stbi_write_png(path.string().c_str(), image.width, image.height, 3, rgb.data(), image.width * 3) == 0) {
        return fmt::format("could not write the screenshot '{}': check that its folder exists and is writable",
                           path.string());
    }
    return {};
}

}  // namespace engine
