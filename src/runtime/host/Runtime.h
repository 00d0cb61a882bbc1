#pragma once
#include <memory>

#include "runtime/audio/Audio.h"
#include "runtime/content/ContentRoot.h"
#include "runtime/host/Clock.h"
#include "runtime/host/Random.h"
#include "runtime/host/Trace.h"
#include "runtime/loader/ClassRegistry.h"
#include "runtime/loader/Loader.h"

namespace rt {

class Stage;
class ArtLibrary;

// What the window can do for the content.
class HostControl {
public:
    virtual ~HostControl() = default;
    virtual void setFullScreen(bool on) = 0;
    virtual void quit() = 0;
};

// The services of one running player. A host makes one and makes it current;
// code reaches it through rt::runtime().
struct Runtime {
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Trace trace;
    Clock clock;
    Random random;
    ContentRoot content;
    SoundSystem sound;
    ClassRegistry classes;
    Loader loader;
    std::unique_ptr<ArtLibrary> art;
    std::shared_ptr<Stage> stage;
    HostControl* host = nullptr;
    bool quitRequested = false;
    bool fullScreen = false;

    void setFullScreen(bool on);
    void quit();
};

// The current runtime; there is always one while a host runs.
Runtime& runtime();
void setCurrentRuntime(Runtime* r);

}  // namespace rt
