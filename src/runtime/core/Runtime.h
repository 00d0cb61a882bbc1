#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Clock.h"
#include "runtime/core/ContentRoot.h"
#include "runtime/core/Random.h"
#include "runtime/core/Trace.h"

namespace rt {

class Access;
class ArtLibrary;
class ClassRegistry;
class FrameListeners;
class Loader;
class PlayingClips;
class SoundSystem;
class Stage;

// What the window can do for the content and the app above the runtime.
class HostControl {
  public:
    virtual ~HostControl() = default;
    virtual void setFullScreen(bool on) = 0;
    virtual void quit() = 0;
    // The system's own pointer over the window, hidden while the content
    // draws a pointer of its own.
    virtual void setSystemPointerVisible(bool visible) = 0;
};

// The services of one running player. A host makes one and makes it current;
// code reaches it through rt::runtime(). Its clock makes it current for the
// length of each loop turn, so that with several runtimes alive in one process
// (tests) each turn runs against its own services.
//
// The services of this folder are held here; those of the layers above are
// only named, and built by host/RuntimeServices.cpp, so that a layer uses a
// service by including that service's own header.
struct Runtime {
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Trace trace;
    Clock clock;
    Random random;
    ContentRoot content;

  private:
    struct Services;
    std::unique_ptr<Services> services_;

  public:
    SoundSystem& sound;
    ClassRegistry& classes;
    Loader& loader;
    // Shared so that an object outliving this runtime can tell it has gone.
    std::shared_ptr<FrameListeners> frameListeners;
    std::shared_ptr<PlayingClips> playingClips;
    std::unique_ptr<ArtLibrary> art;
    std::shared_ptr<Stage> stage;
    // The access modes and the lock, made with the stage (access/).
    std::unique_ptr<Access> access;
    HostControl* host = nullptr;
    // When set, a quit goes ahead only while it says so (the lock's hold).
    std::function<bool()> quitAllowed;
    bool quitRequested = false;
    bool fullScreen = false;
    // The verdict the content showed the child last, "cheer" or "fail" ("" for
    // none). The headless host clears it before each pointer action, so that a
    // scenario can ask what a check showed.
    std::string feedbackShown;
    bool systemPointerVisible = true;  // as the host last set it

    void setFullScreen(bool on);
    void quit();
    void setSystemPointerVisible(bool visible);
};

// The current runtime; there is always one while a host runs.
Runtime& runtime();
// The current runtime or null, without making a spare one.
Runtime* currentRuntime();
void setCurrentRuntime(Runtime* r);

// Makes a runtime current for a scope and puts back the one before.
class CurrentRuntimeScope {
  public:
    explicit CurrentRuntimeScope(Runtime& r);
    ~CurrentRuntimeScope();
    CurrentRuntimeScope(const CurrentRuntimeScope&) = delete;
    CurrentRuntimeScope& operator=(const CurrentRuntimeScope&) = delete;

  private:
    Runtime* previous_;
};

}  // namespace rt
