#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "Codes/Registration.h"
#include "Codes/SystemPointer.h"
#include "app/DefaultContentRoot.h"
#include "runtime/host/Harness.h"
#include "runtime/host/WindowHost.h"
#include "volume/ContentChecker.h"
#include "volume/ScreenWatcher.h"
#include "volume/VolumeMonkey.h"

namespace {

int usage(std::ostream& out, int code) {
    out << "usage: tadpole [--windowed] [--frame-log FILE] [--verbose] [CONTENT_ROOT]\n"
           "       tadpole --headless --script FILE [--trace FILE] [--sounds FILE] [--seed N] "
           "[--verbose] [CONTENT_ROOT]\n"
           "       tadpole --check [CONTENT_ROOT]\n"
           "       tadpole --new-volume DIR\n"
           "       tadpole --windowed --watch [CONTENT_ROOT]\n"
           "       tadpole --headless --monkey EVENTS [--seed N] [CONTENT_ROOT]\n";
    return code;
}

int help() {
    usage(std::cout, 0);
    std::cout << "\n"
                 "Plays the lessons of a content volume for young children, full screen.\n"
                 "\n"
                 "  CONTENT_ROOT     folder holding the launcher movie index.movie; without it\n"
                 "                   the demo volume installed with the player opens\n"
                 "  --windowed       open a window instead of the full screen\n"
                 "  --frame-log FILE write one line per frame shown to FILE: the time it was\n"
                 "                   shown, the time of the oldest pointer motion it shows\n"
                 "                   (- when none), both in milliseconds since start, and the\n"
                 "                   number of pixels sent to the screen\n"
                 "  --headless       run a scenario script on a virtual clock, with no window\n"
                 "                   and no sound device\n"
                 "  --script FILE    the scenario script to run (with --headless)\n"
                 "  --trace FILE     write the debug trace to FILE (with --headless)\n"
                 "  --sounds FILE    write the log of sounds played to FILE (with --headless)\n"
                 "  --seed N         seed of the random choices (cheer and fail animations)\n"
                 "  --verbose        the trace also notes every movie and sound loaded and each\n"
                 "                   optional element the content leaves out; without it the\n"
                 "                   trace holds only problems, each line starting with\n"
                 "                   content: (the content is wrong) or fault: (the player is)\n"
                 "  --check          read every movie of the volume without playing it and print\n"
                 "                   what is wrong, one line each as FILE:LINE: POINTER: WHAT;\n"
                 "                   exit 0 when nothing is, 1 when something is\n"
                 "  --watch          for authors: when a file of the screen on show changes, load\n"
                 "                   the screen again and print the checker's lines for it\n"
                 "  --new-volume DIR copy the starter volume (one lesson, four games) into DIR,\n"
                 "                   a new folder, to make lessons from\n"
                 "  --version        print the version and exit\n"
                 "  --help, -h       print this help and exit\n"
                 "\n"
                 "Keys: F11 toggles full screen and Ctrl+Q quits. No other key acts, so a child\n"
                 "pressing keys changes nothing; everything else is done with the pointer or\n"
                 "by touch.\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    rt::PlayerOptions player;
    player.contentRoot =
        tadpole::defaultContentRoot(tadpole::executablePath(argv[0]), TADPOLE_INSTALLED_DEMO);
    player.registerClasses = tadpole::registerClasses;
    player.prepareStage = tadpole::followPointerAnnouncements;
    rt::WindowOptions window;
    bool headless = false, check = false, watch = false;
    std::string script, traceFile, soundsFile, monkeyEvents;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "tadpole: " << a << " needs a value\n";
                std::exit(usage(std::cerr, 2));
            }
            return argv[++i];
        };
        if (a == "--windowed")
            window.windowed = true;
        else if (a == "--frame-log")
            window.frameLog = value();
        else if (a == "--headless")
            headless = true;
        else if (a == "--check")
            check = true;
        else if (a == "--watch")
            watch = true;
        else if (a == "--verbose")
            player.verbose = true;
        else if (a == "--new-volume") {
            const std::string dir = value();
            const std::string problem = tadpole::newVolume(
                tadpole::starterVolume(tadpole::executablePath(argv[0]), TADPOLE_INSTALLED_DEMO),
                dir);
            if (!problem.empty()) {
                std::cerr << "tadpole: " << problem << "\n";
                return 1;
            }
            std::cout << "A new volume is in " << dir << ". Play it with: tadpole --windowed "
                      << dir << "\nCheck it with: tadpole --check " << dir << "\n";
            return 0;
        } else if (a == "--script")
            script = value();
        else if (a == "--monkey")
            monkeyEvents = value();
        else if (a == "--trace")
            traceFile = value();
        else if (a == "--sounds")
            soundsFile = value();
        else if (a == "--seed") {
            try {
                player.seed = std::stoull(value());
            } catch (...) {
                std::cerr << "tadpole: --seed takes a whole number\n";
                return 2;
            }
        } else if (a == "--help" || a == "-h")
            return help();
        else if (a == "--version") {
            std::cout << "tadpole " TADPOLE_VERSION "\n";
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "tadpole: unknown option " << a << "\n";
            return usage(std::cerr, 2);
        } else
            player.contentRoot = a;
    }
    if (watch)
        player.prepareStage = [](rt::Runtime& rt) {
            tadpole::followPointerAnnouncements(rt);
            tadpole::watchScreens(rt, std::cout);
        };
    if (check) {
        const auto findings = tadpole::ContentChecker(player.contentRoot).run();
        for (const auto& f : findings) std::cout << f.text() << "\n";
        return findings.empty() ? 0 : 1;
    }
    if (!headless) {
        if (!script.empty()) {
            std::cerr << "tadpole: --script needs --headless\n";
            return 2;
        }
        return rt::runWindow(player, window);
    }
    if (!monkeyEvents.empty()) return tadpole::runMonkey(player, monkeyEvents, std::cout);
    if (script.empty()) {
        std::cerr << "tadpole: --headless needs --script FILE\n";
        return 2;
    }
    std::ifstream in(script);
    if (!in) {
        std::cerr << "tadpole: cannot read script " << script << "\n";
        return 2;
    }
    std::ofstream traceOut, soundsOut;
    if (!traceFile.empty()) traceOut.open(traceFile);
    if (!soundsFile.empty()) soundsOut.open(soundsFile);
    rt::Harness harness(player);
    if (traceOut) {
        for (const auto& l : harness.runtime().trace.shownLines()) traceOut << l << "\n";
        harness.runtime().trace.setSink([&](const std::string& l) {
            traceOut << l << "\n" << std::flush;
        });
    }
    if (soundsOut) {
        for (const auto& l : harness.runtime().sound.log()) soundsOut << l << "\n";
        harness.runtime().sound.setLogSink([&](const std::string& l) {
            soundsOut << l << "\n" << std::flush;
        });
    }
    return rt::runScript(harness, in, std::cerr, script);
}
