#include "runtime/host/Player.h"

#include <malloc.h>

#include <variant>

#include "runtime/access/Access.h"
#include "runtime/audio/Audio.h"
#include "runtime/content/MovieParser.h"
#include "runtime/core/ContentFile.h"
#include "runtime/loader/Loader.h"

namespace rt {

namespace {

// The launcher is read here only for its stage settings; the loader reads and
// builds it again (from its own cache path) like any other movie.
std::optional<StageData> launcherStage(Runtime& rt, const PlayerOptions& options) {
    auto file = rt.content.resolve(options.launcher, rt.trace);
    if (!file) return std::nullopt;  // resolve has said why
    std::string text, problem;
    if (!ContentFile::read(*file, text, problem)) {
        rt.trace.content(options.launcher + ": cannot read the launcher movie: the file " +
                         problem);
        return std::nullopt;
    }
    auto parsed = parseMovie(text, options.launcher);
    if (auto* error = std::get_if<ContentError>(&parsed)) {
        rt.trace.content(error->line());
        return std::nullopt;
    }
    return std::get<MovieData>(parsed).stage;
}

}  // namespace

bool startPlayer(Runtime& rt, const PlayerOptions& options) {
    rt.trace.setVerbose(options.verbose);
    // Rasters and frames are large buffers freed and made again as screens
    // change; glibc would otherwise raise its mmap threshold after the first
    // free and keep later ones in a heap that never shrinks.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // One thread runs everything; the sound device's thread allocates little,
    // and an arena of its own would keep what it freed.
    mallopt(M_ARENA_MAX, 1);
    rt.content = ContentRoot(options.contentRoot);
    rt.random.seed(options.seed);
    for (const auto& problem : options.settings.problems) rt.trace.content(problem);
    rt.sound.setVolume(options.settings.volume);
    if (options.registerClasses) options.registerClasses(rt.classes);

    auto stage = launcherStage(rt, options);
    if (!stage) return false;

    rt.stage = std::make_shared<Stage>(stage->width, stage->height);
    rt.stage->setBackground(stage->background);
    rt.clock.setFrameRate(stage->fps);
    rt.clock.setFrameHandler([&rt] {
        if (rt.stage) rt.stage->tick();
    });
    rt.clock.setIdleCheck([&rt] { return !rt.stage || rt.stage->nothingToTick(); });
    rt.access = std::make_unique<Access>(rt, options.settings);
    if (options.prepareStage) options.prepareStage(rt);
    // The launcher's root class starts when it joins the display, so the slot
    // goes onto the stage at once; the movie itself arrives on a later turn.
    rt.stage->addChild(rt.loader.load(options.launcher));
    return true;
}

}  // namespace rt
