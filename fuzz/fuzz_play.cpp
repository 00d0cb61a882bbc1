// libFuzzer target: a movie that parses is built and played as the player
// plays a screen: its root placed on a stage, frame 1 entered, frames ticked
// with presses, drags and releases over its elements, every label visited,
// and the stage drawn. Besides crashes and hangs, it traps when playing
// writes a fault line (the runtime itself went wrong) or a line of more
// than one line's length.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/art/ArtLibrary.h"
#include "runtime/content/MovieParser.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"
#include "runtime/render/SoftwareRenderer.h"

namespace {

void require(bool ok) {
    if (!ok) __builtin_trap();
}

struct World {
    rt::Runtime runtime;
    rt::SoftwareRenderer renderer;
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tadpole-fuzz-play-" + std::to_string(::getpid()));
    World() {
        std::filesystem::create_directories(dir);
        runtime.content = rt::ContentRoot(dir);
        rt::setCurrentRuntime(&runtime);
    }
    ~World() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

World& world() {
    static World w;
    return w;
}

void play(rt::Stage& stage, const rt::ClipPtr& root, const rt::MovieData& data) {
    const double w = stage.stageWidth(), h = stage.stageHeight();
    for (int frame = 0; frame < 24; ++frame) {
        const double x = w * ((frame * 37) % 100) / 100, y = h * ((frame * 61) % 100) / 100;
        switch (frame % 4) {
            case 0:
                stage.pointerDown({x, y});
                break;
            case 1:
                stage.pointerMove({w - x, y});
                break;
            case 2:
                stage.pointerUp({w - x, h - y});
                break;
            default:
                stage.pointerMove({x, h - y});
        }
        stage.tick();
        rt::runtime().clock.runPosted();
    }
    for (const auto& [label, frame] : data.root.labels) {
        root->gotoAndPlay(label);
        stage.tick();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto result = rt::parseMovie(text, "fuzz.movie");
    if (std::holds_alternative<rt::ContentError>(result)) return 0;
    World& w = world();
    rt::Runtime& runtime = w.runtime;
    runtime.trace.clear();
    runtime.art->forgetDecoded();
    auto data = std::make_shared<const rt::MovieData>(std::move(std::get<rt::MovieData>(result)));
    {
        auto stage = std::make_shared<rt::Stage>(data->stage.width, data->stage.height);
        runtime.stage = stage;
        auto movie = std::make_shared<rt::Movie>(data, "fuzz.movie");
        auto root = movie->instantiateRoot();
        require(root != nullptr);
        stage->addChild(root);
        root->enterFirstFrame();
        play(*stage, root, *data);
        w.renderer.render(*stage, 160, 90);
        movie->unload();
        stage->removeAllChildren();
        runtime.stage.reset();
    }
    const rt::Trace& trace = runtime.trace;
    for (std::size_t i = 0; i < trace.lines().size(); ++i) {
        const std::string& line = trace.lines()[i];
        if (trace.kind(i) == rt::TraceKind::Fault || line.size() >= 2000) {
            std::fprintf(stderr, "%s\n", line.substr(0, 4000).c_str());
            __builtin_trap();
        }
    }
    return 0;
}
