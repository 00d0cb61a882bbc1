#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "Codes/Registration.h"
#include "Codes/VolumeMonkey.h"
#include "runtime/host/Harness.h"
#include "runtime/host/WindowHost.h"

namespace {

int usage(std::ostream& out, int code) {
    out << "usage: tadpole [--windowed] [CONTENT_ROOT]\n"
           "       tadpole --headless --script FILE [--trace FILE] [--sounds FILE] [--seed N] "
           "[CONTENT_ROOT]\n"
           "       tadpole --headless --monkey EVENTS [--seed N] [CONTENT_ROOT]\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    rt::PlayerOptions player;
    player.contentRoot = TADPOLE_DEFAULT_ROOT;
    player.registerClasses = tadpole::registerClasses;
    rt::WindowOptions window;
    bool headless = false;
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
        else if (a == "--headless")
            headless = true;
        else if (a == "--script")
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
            return usage(std::cout, 0);
        else if (!a.empty() && a[0] == '-') {
            std::cerr << "tadpole: unknown option " << a << "\n";
            return usage(std::cerr, 2);
        } else
            player.contentRoot = a;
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
        for (const auto& l : harness.runtime().trace.lines()) traceOut << l << "\n";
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
