#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "runtime/display/Picture.h"

namespace rt {

// Decodes content art (SVG through librsvg, PNG through cairo) once per file
// or inline id and hands out shared Art objects.
class ArtLibrary {
public:
    // Null (and a trace line naming the file) when the art cannot be decoded.
    std::shared_ptr<const Art> fromFile(const std::filesystem::path& file);
    std::shared_ptr<const Art> fromSvgText(const std::string& svg, const std::string& key);

private:
    std::map<std::string, std::shared_ptr<const Art>> cache_;
};

}  // namespace rt
