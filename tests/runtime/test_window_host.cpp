// The window host driven by synthetic SDL events on SDL's dummy video driver.
// Its renderer draws into a surface, so the output can be any multiple of the
// window's size, as on a high-density display.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core_fixtures.h"
#include "runtime/access/Access.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/host/WindowHost.h"
#include "runtime/timeline/Clip.h"

// X's own header, for the window's size as the server has it, comes last:
// its macros clash with the names above.
#include <SDL_syswm.h>
#undef None
#undef Bool
#undef Status

using namespace coretest;
using Strings = std::vector<std::string>;

namespace {

class WindowHostTest : public ::testing::Test {
  protected:
    WindowHostTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        initialised = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~WindowHostTest() override {
        close();
        if (initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A window of w x h units whose renderer has `density` output pixels per unit.
    void open(int w, int h, int density = 1, rt::WindowOptions options = {}) {
        ASSERT_TRUE(initialised) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, w * density, h * density, 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        host = std::make_unique<rt::WindowHost>(world.runtime, window, renderer, options);
        world.runtime.host = host.get();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void close() {
        world.runtime.host = nullptr;
        host.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        renderer = nullptr;
        surface = nullptr;
        window = nullptr;
    }

    // A clip over the whole stage that logs the pointer events it hears.
    void listenOnPad() {
        auto pad = std::make_shared<rt::Clip>();
        pad->addChild(square(stage.stageWidth(), stage.stageHeight()));
        stage.addChild(pad);
        for (const char* type : {rt::events::Press, rt::events::Release, rt::events::Click})
            pad->addEventListener(type, [this, type](rt::Event& e) {
                log.push_back(std::string(type) + " " + std::to_string(int(e.stageX)) + "," +
                              std::to_string(int(e.stageY)));
            });
    }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0, Uint32 type = SDL_KEYDOWN) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        push(e);
    }
    // One loop turn at the current virtual time.
    void turn() { host->turn(world.runtime.clock.now()); }

    World world;
    rt::Stage& stage = *world.stage;
    bool initialised = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<rt::WindowHost> host;
    Strings log;
};

// Mouse positions are in window units; the output may have more pixels than
// the window (density) and the stage is letterboxed inside the output.
TEST_F(WindowHostTest, MousePositionsMapThroughDensityAndLetterbox) {
    struct Case {
        int windowW, windowH, density;
        int x, y;
        rt::Point expected;
        double scale;  // output pixels per stage unit
    } cases[] = {
        {1280, 720, 1, 640, 360, {640, 360}, 1},
        {640, 360, 1, 320, 180, {640, 360}, 0.5},
        {640, 360, 2, 320, 180, {640, 360}, 1},  // 2x display: same map, twice the pixels
        {640, 360, 2, 160, 90, {320, 180}, 1},
        {800, 360, 2, 80, 0, {0, 0}, 1},  // bars of 80 units left and right
        {800, 360, 2, 720, 360, {1280, 720}, 1},
        {640, 480, 2, 320, 60, {640, 0}, 1},  // bars of 60 units above and below
        {640, 480, 2, 10, 30, {20, -60}, 1},  // in a bar: beside the stage
    };
    stage.setSize(1280, 720);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.windowW << "x" << c.windowH << " @" << c.density
                                          << "x, " << c.x << "," << c.y);
        open(c.windowW, c.windowH, c.density);
        EXPECT_DOUBLE_EQ(host->viewport().scale, c.scale);
        mouse(SDL_MOUSEMOTION, c.x, c.y);
        turn();
        EXPECT_DOUBLE_EQ(stage.pointer().x, c.expected.x);
        EXPECT_DOUBLE_EQ(stage.pointer().y, c.expected.y);
        close();
    }
}

// On a 2x display art is rasterised for the output's pixels: a stroke half a
// stage unit wide fills one whole output pixel, where a stretched 1x image
// would smear it grey over two.
TEST_F(WindowHostTest, ArtIsDrawnAtTheOutputsOwnDensity) {
    open(400, 300, 2);
    stage.setBackground(0xFFFFFF);
    auto art = world.runtime.art->fromSvgText(
        "<svg xmlns='http://www.w3.org/2000/svg' width='0.5' height='10'>"
        "<rect width='0.5' height='10' fill='#000000'/></svg>",
        "half-unit");
    ASSERT_TRUE(art);
    auto picture = std::make_shared<rt::Picture>(art);
    picture->setPosition(10, 10);
    stage.addChild(picture);
    ASSERT_TRUE(host->draw());
    EXPECT_FALSE(host->draw());  // nothing changed

    auto red = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        return (reinterpret_cast<const Uint32*>(row)[x] >> 16) & 0xFF;
    };
    EXPECT_EQ(red(20, 25), 0u);
    EXPECT_EQ(red(19, 25), 255u);
    EXPECT_EQ(red(21, 25), 255u);
    EXPECT_EQ(red(799, 599), 255u);  // the whole output is drawn
}

// However many motions arrive within one display refresh, one frame shows
// them, drawn and sent only where something changed; the frame log names the
// oldest motion it shows.
TEST_F(WindowHostTest, OneFramePerRefreshSendsOnlyTheDamage) {
    open(400, 300);
    stage.setSize(400, 300);
    stage.setBackground(0xFFFFFF);
    auto art = world.runtime.art->fromSvgText(
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
        "<rect width='10' height='10' fill='#000000'/></svg>",
        "black-square");
    ASSERT_TRUE(art);
    auto dot = std::make_shared<rt::Picture>(art);
    stage.addChild(dot);
    std::ostringstream frames;
    host->setFrameLog(&frames);
    ASSERT_TRUE(host->turn(0));  // the first frame, whole

    const Uint32 firstMotion = SDL_GetTicks();
    for (int i = 1; i <= 5; ++i) {
        mouse(SDL_MOUSEMOTION, 100 + i, 100);
        dot->setPosition(100 + i, 100);
        EXPECT_FALSE(host->turn(1 + i)) << "in the first frame's refresh";
    }
    EXPECT_GT(host->untilNextFrame(6), 0);
    ASSERT_TRUE(host->turn(40));   // a refresh later, at 25 Hz or more
    EXPECT_FALSE(host->turn(80));  // nothing new

    std::istringstream lines(frames.str());
    std::string shown, motion;
    long first = 0, second = 0;
    lines >> shown >> motion >> first;
    EXPECT_EQ(motion, "-");
    EXPECT_EQ(first, 400 * 300);
    lines >> shown >> motion >> second;
    ASSERT_FALSE(motion.empty() || motion == "-") << frames.str();
    EXPECT_GE(std::stol(motion), long{firstMotion});
    EXPECT_LE(std::stol(motion), std::stol(shown));
    EXPECT_GT(second, 0);
    EXPECT_LT(second, 30 * 30);
    EXPECT_FALSE(lines >> shown) << "one frame for the five motions";

    auto red = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        return (reinterpret_cast<const Uint32*>(row)[x] >> 16) & 0xFF;
    };
    EXPECT_EQ(red(5, 5), 255u);      // where the square was
    EXPECT_EQ(red(110, 105), 0u);    // where it is
    EXPECT_EQ(red(399, 299), 255u);  // kept from the first frame
}

// SDL sends the mouse events it emulates from a touch just before the touch's
// own finger event, as here.
TEST_F(WindowHostTest, OneFingerIsThePointerAndItsEmulatedMouseIsIgnored) {
    stage.setSize(1280, 720);
    listenOnPad();
    open(640, 360, 2);
    mouse(SDL_MOUSEMOTION, 320, 180, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    // A second finger, and the real mouse, while the first finger holds the pointer.
    finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);
    finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f);
    finger(SDL_FINGERUP, 2, 0.2f, 0.2f);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    mouse(SDL_MOUSEBUTTONUP, 10, 10);
    mouse(SDL_MOUSEMOTION, 160, 180, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f);
    EXPECT_EQ(log, Strings{});  // nothing before the turn
    turn();
    EXPECT_EQ(stage.pointer().x, 320);
    mouse(SDL_MOUSEBUTTONUP, 160, 180, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 1, 0.25f, 0.5f);
    turn();
    EXPECT_EQ(log, (Strings{"press 640,360", "release 320,360", "click 320,360"}));

    // Once the finger is lifted the mouse is the pointer again.
    log.clear();
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    finger(SDL_FINGERDOWN, 3, 0.9f, 0.9f);
    mouse(SDL_MOUSEBUTTONUP, 100, 50);
    turn();
    EXPECT_EQ(log, (Strings{"press 200,100", "release 200,100", "click 200,100"}));
}

TEST_F(WindowHostTest, LosingFocusEndsAPress) {
    stage.setSize(1280, 720);
    listenOnPad();
    open(1280, 720);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    mouse(SDL_MOUSEBUTTONUP, 500, 500);  // delivered elsewhere: already ended
    turn();
    EXPECT_EQ(log, (Strings{"press 100,100", "release 100,100", "click 100,100"}));
}

// F11 and Ctrl+Q act; every other key a child may press does nothing.
TEST_F(WindowHostTest, OnlyF11AndCtrlQAct) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        Uint8 repeat;
        bool fullScreenAfter, quits;
    } cases[] = {
        {SDLK_F11, KMOD_NONE, 0, true, false},     {SDLK_F11, KMOD_NONE, 1, false, false},
        {SDLK_q, KMOD_LCTRL, 0, false, true},      {SDLK_q, KMOD_RCTRL, 0, false, true},
        {SDLK_q, KMOD_NONE, 0, false, false},      {SDLK_ESCAPE, KMOD_NONE, 0, false, false},
        {SDLK_F4, KMOD_LALT, 0, false, false},     {SDLK_w, KMOD_LCTRL, 0, false, false},
        {SDLK_RETURN, KMOD_NONE, 0, false, false}, {SDLK_SPACE, KMOD_NONE, 0, false, false},
        {SDLK_f, KMOD_NONE, 0, false, false},
    };
    rt::WindowOptions windowed;
    windowed.windowed = true;
    windowed.windowWidth = 400;
    windowed.windowHeight = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        world.runtime.quitRequested = false;
        open(400, 300, 1, windowed);
        key(c.sym, c.mod, c.repeat);
        turn();
        EXPECT_EQ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0, c.fullScreenAfter);
        EXPECT_EQ(host->quitting(), c.quits);
        if (c.fullScreenAfter) {  // and back
            key(SDLK_F11);
            turn();
            EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
        }
        close();
    }
}

// With an access mode the keys reach it; with the lock F11 does nothing and
// Ctrl+Q quits only when held.
TEST_F(WindowHostTest, KeysGoToTheAccessModeAndTheLockHoldsQuitBack) {
    listenOnPad();
    rt::PlayerSettings settings;
    settings.access = rt::AccessMode::TwoSwitches;
    settings.lock = true;
    world.runtime.access = std::make_unique<rt::Access>(world.runtime, settings);
    rt::WindowOptions windowed;
    windowed.windowed = true;
    open(400, 300, 1, windowed);
    key(SDLK_RETURN);
    key(SDLK_RETURN, KMOD_NONE, 0, SDL_KEYUP);
    key(SDLK_F11);
    key(SDLK_q, KMOD_LCTRL);
    key(SDLK_q, KMOD_LCTRL, 0, SDL_KEYUP);
    turn();
    EXPECT_EQ(log, (Strings{"press 200,150", "release 200,150", "click 200,150"}));
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
    world.runtime.clock.advanceBy(4000);
    EXPECT_FALSE(host->quitting());
    key(SDLK_q, KMOD_RCTRL);
    turn();
    world.runtime.clock.advanceBy(3000);
    EXPECT_TRUE(host->quitting());
    world.runtime.access.reset();
}

TEST_F(WindowHostTest, ShowsAndHidesTheSystemPointer) {
    open(400, 300);
    world.runtime.setSystemPointerVisible(false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_FALSE(world.runtime.systemPointerVisible);
    world.runtime.setSystemPointerVisible(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_TRUE(world.runtime.systemPointerVisible);
}

}  // namespace

namespace {

// An X server of its own, with no window manager: a full-screen request is
// then never carried out, as on a kiosk or a bare session.
class BareXServer {
  public:
    BareXServer(int width, int height) {
        for (int n = 150; n < 250 && display_.empty(); ++n) {
            const std::string number = std::to_string(n);
            const auto socket =
                std::filesystem::path("/tmp/.X11-unix") / std::string("X").append(number);
            const auto lock =
                std::filesystem::path("/tmp") / std::string(".X").append(number).append("-lock");
            if (!std::filesystem::exists(socket) && !std::filesystem::exists(lock)) {
                display_ = std::string(":").append(number);
                socket_ = socket;
            }
        }
        if (display_.empty()) return;
        std::ostringstream screen;
        screen << width << 'x' << height << "x24";
        const std::string size = screen.str();
        const char* argv[] = {"Xvfb",       display_.c_str(), "-screen", "0",
                              size.c_str(), "-nolisten",      "tcp",     nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&quiet);
        for (int i = 0; pid_ && i < 100 && !running(); ++i) SDL_Delay(50);
    }
    ~BareXServer() {
        if (pid_ == 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    bool running() const { return pid_ != 0 && std::filesystem::exists(socket_); }
    const std::string& display() const { return display_; }

  private:
    std::string display_;
    std::filesystem::path socket_;
    pid_t pid_ = 0;
};

// The window's size as the X server has it, whatever SDL believes.
bool realWindowSize(SDL_Window* window, unsigned& width, unsigned& height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return false;
    using GetGeometry = int (*)(Display*, ::Window, ::Window*, int*, int*, unsigned*, unsigned*,
                                unsigned*, unsigned*);
    auto get = reinterpret_cast<GetGeometry>(dlsym(x11, "XGetGeometry"));
    ::Window root;
    int x, y;
    unsigned border, depth;
    const bool ok = get && get(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width,
                               &height, &border, &depth);
    dlclose(x11);
    return ok;
}

}  // namespace

// F11 twice where no window manager carries out full screen: the window is
// back to the display's size and the frames are drawn for that, not for a
// size SDL only believes in.
TEST(WindowHostUnderBareX, F11TwiceDrawsForTheWindowTheServerShows) {
#ifdef __SANITIZE_ADDRESS__
    // SDL unloads X's client libraries at the end, with what they keep until
    // exit: the leak checker can no longer tell whose it was.
    GTEST_SKIP() << "not under the address sanitizer";
#endif
    BareXServer server(1280, 720);
    if (!server.running()) GTEST_SKIP() << "no Xvfb to run an X server";
    const char* oldDisplay = std::getenv("DISPLAY");
    const std::string keptDisplay = oldDisplay ? oldDisplay : "";
    setenv("DISPLAY", server.display().c_str(), 1);
    ASSERT_EQ(SDL_VideoInit("x11"), 0) << SDL_GetError();
    {
        World world;
        world.stage->setSize(1280, 720);
        SDL_Window* window = SDL_CreateWindow("test", 0, 0, 1280, 720,
                                              SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE);
        ASSERT_TRUE(window) << SDL_GetError();
        rt::WindowOptions options;
        options.windowWidth = 640;
        options.windowHeight = 360;
        rt::WindowHost host(world.runtime, window,
                            std::make_unique<rt::WindowSurfacePresenter>(window), options);
        std::ostringstream frames;
        host.setFrameLog(&frames);
        double now = 0;
        auto settle = [&] {
            for (int i = 0; i < 10; ++i) {
                SDL_Delay(30);
                host.turn(now += 100);
            }
        };
        settle();
        for (const char* step : {"windowed", "full screen"}) {
            SCOPED_TRACE(step);
            SDL_Event f11{};
            f11.type = SDL_KEYDOWN;
            f11.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&f11);
            frames.str("");
            settle();
            unsigned width = 0, height = 0;
            ASSERT_TRUE(realWindowSize(window, width, height));
            // The last frame shown (a whole one, after the change) fills the window.
            std::istringstream lines(frames.str());
            std::string line, last;
            while (std::getline(lines, line)) last = line;
            ASSERT_FALSE(last.empty()) << "no frame shown";
            EXPECT_EQ(std::stol(last.substr(last.rfind(' ') + 1)), long(width) * long(height))
                << "window " << width << "x" << height;
        }
        world.runtime.host = nullptr;
        SDL_DestroyWindow(window);
    }
    SDL_VideoQuit();
    if (oldDisplay)
        setenv("DISPLAY", keptDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
}
