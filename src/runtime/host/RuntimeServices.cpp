// Builds the services of the layers above core/ that rt::Runtime only names.
#include "runtime/access/Access.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/ClassRegistry.h"
#include "runtime/loader/Loader.h"
#include "runtime/timeline/PlayingClips.h"

namespace rt {

struct Runtime::Services {
    SoundSystem sound;
    ClassRegistry classes;
    Loader loader;
};

// services_ must be declared ahead of sound, classes and loader: members initialise in declaration
// order, and these three are initialised through it.
Runtime::Runtime()
    : services_(std::make_unique<Services>()),
      sound(services_->sound),
      classes(services_->classes),
      loader(services_->loader),
      frameListeners(std::make_shared<FrameListeners>()),
      playingClips(std::make_shared<PlayingClips>()),
      art(std::make_unique<ArtLibrary>()) {
    // A runtime made while another is current does not displace it.
    if (!currentRuntime()) setCurrentRuntime(this);
    clock.setRuntime(this);
    sound.setRuntime(this);
}

Runtime::~Runtime() {
    access.reset();  // its timers and listeners go while the clock and stage are there
    if (currentRuntime() == this) setCurrentRuntime(nullptr);
}

}  // namespace rt
