// libFuzzer target: the art decoding path as the player takes it, with its
// limits. The first byte says how the rest arrives: as an SVG file, as the
// SVG text of a movie, or as a PNG file. Decoding must neither crash nor
// hang nor take the memory; an art it refuses leaves one line naming it, and
// one it keeps is drawn at two scales and hit-tested.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ScratchRuntime.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Runtime.h"

namespace {

using fuzzing::require;

fuzzing::ScratchRuntime& world() {
    static fuzzing::ScratchRuntime w("tadpole-fuzz-art");
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzing::ScratchRuntime& w = world();
    rt::Runtime& runtime = w.runtime;
    runtime.trace.clear();
    runtime.art->forgetDecoded();
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::shared_ptr<const rt::Art> art;
    std::string name = "inline";
    switch (data[0] % 3) {
        case 0:
            art = runtime.art->fromSvgText(bytes, name);
            break;
        case 1:
        case 2: {
            name = data[0] % 3 == 1 ? "a.svg" : "a.png";
            std::ofstream(w.dir / name, std::ios::binary | std::ios::trunc) << bytes;
            art = runtime.art->fromFile(w.dir / name);
            break;
        }
    }
    const auto& lines = runtime.trace.lines();
    if (!art) {
        // Refused: one line, naming the art by its name inside the content root.
        require(!lines.empty());
        require(lines.back().rfind(name + ": cannot decode art: ", 0) == 0);
        return 0;
    }
    const auto* drawable = dynamic_cast<const rt::DrawableArt*>(art.get());
    require(drawable != nullptr);
    const rt::Rect b = art->bounds();
    require(b.width > 0 && b.height > 0);
    for (double scale : {1.0, 0.37}) {
        const auto raster = drawable->raster(scale);
        require(!raster.image || raster.scale > 0);
    }
    (void)art->covers({b.width / 2, b.height / 2});
    return 0;
}
