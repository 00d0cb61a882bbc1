/*
 * Reads the command line and runs one mode of the player: the row table, a new volume, the
 * checker, the window, the monkey or a scenario script. The argument loop only collects choices,
 * except that help, version and wrong arguments end the program there. The mode branches after it
 * are tried in turn and each ends the program, so an earlier mode wins over a later one. The
 * content root and the settings are settled after the row table and the volume copy, which need
 * neither, and before the modes that play or check a volume.
 */
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Codes/AccessGuide.h"
#include "Codes/Registration.h"
#include "Codes/RowsTable.h"
#include "app/DefaultContentRoot.h"
#include "runtime/core/WholeNumber.h"
#include "runtime/host/Harness.h"
#include "runtime/host/WindowHost.h"
#include "volume/ContentChecker.h"
#include "volume/ScreenWatcher.h"
#include "volume/VolumeMonkey.h"

namespace {

// Hands `code` back so that a caller can print the text and leave with that status in one
// statement. The stream is a parameter because help goes to standard output and a wrong command
// line to standard error.
int usage(std::ostream& out, int code) {
    out << "usage: tadpole [--windowed] [--frame-log FILE] [--verbose] [SETTINGS] [CONTENT_ROOT]\n"
           "       tadpole --headless --script FILE [--trace FILE] [--sounds FILE] [--seed N] "
           "[--verbose] [SETTINGS] [CONTENT_ROOT]\n"
           "       tadpole --check [CONTENT_ROOT]\n"
           "       tadpole --new-volume DIR\n"
           "       tadpole --rows [WORD]\n"
           "       tadpole --windowed --watch [CONTENT_ROOT]\n"
           "       tadpole --headless --monkey EVENTS [--seed N] [CONTENT_ROOT]\n"
           "       tadpole --version | --help\n"
           "SETTINGS: [--access MODE] [--next-key KEY] [--select-key KEY] [--scan-ms N]\n"
           "          [--dwell-ms N] [--lock] [--volume N]\n";
    return code;
}

// Begins with the short usage text, so the list of forms is kept in one place. An option added to
// the loop in `main` needs a line in both texts.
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
                 "  --seed N         seed of the random choices (cheer and fail animations) and\n"
                 "                   of the monkey's events, from 0 to 18446744073709551615\n"
                 "  --verbose        the trace also notes every movie and sound loaded and each\n"
                 "                   optional element the content leaves out; without it the\n"
                 "                   trace holds only problems, each line starting with\n"
                 "                   content: (the content is wrong) or fault: (the player is)\n"
                 "  --check          read every movie of the volume without playing it and print\n"
                 "                   what is wrong, one line each as FILE:LINE: POINTER: WHAT;\n"
                 "                   exit 0 when nothing is, 1 when something is\n"
                 "  --watch          for authors: when a file of the screen on show changes, load\n"
                 "                   the screen again and print the checker's lines for it,\n"
                 "                   or one line saying it has no problems\n"
                 "  --monkey EVENTS  (with --headless) play every screen of the volume with\n"
                 "                   EVENTS random pointer events, from 1 to 1000000000, and\n"
                 "                   stop at the first fault; exit 0 when there is none, 1 at\n"
                 "                   a fault\n"
                 "  --new-volume DIR copy the starter volume (one lesson with a menu, a story,\n"
                 "                   an exploration, a sticker scene, four games and a\n"
                 "                   practice task) into DIR, a new folder, to make lessons\n"
                 "                   from\n"
                 "  --rows [WORD]    print the table of what the child does on each screen and\n"
                 "                   the rows that do it, with the elements and params each\n"
                 "                   needs (a movie borrows a row by its name); with WORD, only\n"
                 "                   the lines that hold it; exit 1 when none does\n"
                 "  --access MODE    how a child who cannot point and tap reaches the screen:\n"
                 "                   keys (arrows move a highlight, Enter or Space selects),\n"
                 "                   two-switches, one-switch (the highlight moves by itself),\n"
                 "                   dwell (resting the pointer selects) or off (the default)\n"
                 "  --next-key KEY   two switches: the key that moves the highlight on (Space)\n"
                 "  --select-key KEY two switches: the key that selects (Return); with one\n"
                 "                   switch either key selects\n"
                 "  --scan-ms N      one switch: milliseconds the highlight stays on each step\n"
                 "                   (1500)\n"
                 "  --dwell-ms N     dwell: milliseconds the pointer rests to select (1000)\n"
                 "  --lock           the exit button and Ctrl+Q need a three-second hold, and F11\n"
                 "                   does nothing\n"
                 "  --volume N       every sound at N per cent, 0 to 100 (100)\n"
                 "  --version        print the version and exit\n"
                 "  --help, -h       print this help and exit\n"
                 "\n"
                 "Keys: F11 toggles full screen and Ctrl+Q quits. With no access mode no other\n"
                 "key acts, so a child pressing keys changes nothing; everything else is done\n"
                 "with the pointer or by touch.\n"
                 "\n"
                 "Settings: the player takes each setting from the command line, else from\n"
                 "$XDG_CONFIG_HOME/tadpole/tadpole.conf (~/.config/tadpole/tadpole.conf), else\n"
                 "from /etc/xdg/tadpole/tadpole.conf, where a school sets every machine once.\n"
                 "A file holds lines NAME = VALUE named like the options (access = one-switch,\n"
                 "lock = yes, volume = 60); # starts a comment. The player never writes them;\n"
                 "a bad line is one trace line and the rest applies. --headless reads no file.\n"
                 "\n"
                 "Exit status: 0 when all went well; 1 when a scenario line failed, --check\n"
                 "or the monkey found something, or no window could be opened; 2 for a wrong\n"
                 "command line or a content root that cannot be used. Each wrong use is told\n"
                 "in one line on standard error.\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    rt::PlayerOptions player;
    // The default is worked out before parsing, and a root named on the command line replaces it
    // later. The path is found from the binary, so it does not depend on the current folder.
    player.contentRoot =
        tadpole::defaultContentRoot(tadpole::executablePath(argv[0]), TADPOLE_INSTALLED_DEMO);
    player.registerClasses = tadpole::registerClasses;
    player.prepareStage = tadpole::prepareStage;
    rt::WindowOptions window;
    bool headless = false, check = false, watch = false;
    // Unset means `--rows` was not given, while an empty word means it was given alone and asks
    // for the whole table.
    std::optional<std::string> rowsWord;
    std::string script, traceFile, soundsFile;
    // Optional rather than empty strings, so that a second content root is noticed even when the
    // first was an empty argument.
    std::optional<std::string> contentRoot, newVolumeDir;
    std::optional<std::uint64_t> monkeyEvents;
    // Settings given here win over both settings files, so they apply last.
    std::vector<std::pair<std::string, std::string>> settingArgs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves `i` past it, so the loop does
        // not read it again as an option or a content root. With `--script a.txt`, `i` goes from
        // the option to `a.txt`, and the loop's own step then leaves both behind. The value is
        // taken as it stands, even when it begins with a dash.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "tadpole: " << a << " needs a value\n";
                // Exits from inside the lambda because it has no string to return. No output file
                // is open yet at this point.
                std::exit(usage(std::cerr, 2));
            }
            return argv[++i];
        };
        // Reads the value through `value`, so it also moves `i`. Both bounds are allowed:
        // `--monkey 1` passes, while `--monkey 0` is told the range and ends with status 2.
        auto number = [&](std::uint64_t least, std::uint64_t most) {
            const std::string text = value();
            const auto n = rt::wholeNumber(text, least, most);
            if (!n) {
                std::cerr << "tadpole: " << a << " takes a whole number from " << least << " to "
                          << most << ", not " << text << "\n";
                std::exit(2);
            }
            return *n;
        };
        // Names are compared whole, so `--seed=7` is not taken for `--seed` and ends up as an
        // unknown option. The dash test must stay after the known names, and the content root
        // last, because they catch what is left over.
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
        else if (a == "--lock")
            settingArgs.emplace_back("lock", "yes");
        else if (a == "--access" || a == "--next-key" || a == "--select-key" || a == "--scan-ms" ||
                 a == "--dwell-ms" || a == "--volume")
            settingArgs.emplace_back(a.substr(2), value());
        else if (a == "--rows") {
            // The word is optional: the next argument, unless it is an option.
            rowsWord = i + 1 < argc && argv[i + 1][0] != '-' ? argv[++i] : "";
        } else if (a == "--new-volume")
            newVolumeDir = value();
        else if (a == "--script")
            script = value();
        else if (a == "--monkey")
            monkeyEvents = number(1, tadpole::VolumeMonkey::kMostEvents);
        else if (a == "--trace")
            traceFile = value();
        else if (a == "--sounds")
            soundsFile = value();
        else if (a == "--seed")
            player.seed = number(0, std::numeric_limits<std::uint64_t>::max());
        else if (a == "--help" || a == "-h")
            return help();
        else if (a == "--version") {
            // Acts as soon as it is met, as `--help` does, so arguments after it are not looked
            // at.
            std::cout << "tadpole " TADPOLE_VERSION "\n";
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            // A folder whose name starts with a dash lands here too; it can be given as `./-name`.
            std::cerr << "tadpole: unknown option " << a << "\n";
            return usage(std::cerr, 2);
        } else if (contentRoot) {
            std::cerr << "tadpole: two content roots, " << *contentRoot << " and " << a
                      << ": give one\n";
            return 2;
        } else
            contentRoot = a;
    }
    // Comes before the content root is checked, so the table can be printed on a machine with no
    // volume at all.
    if (rowsWord) {
        if (contentRoot || newVolumeDir || check || headless || watch || !settingArgs.empty()) {
            std::cerr << "tadpole: --rows [WORD] takes no other option nor a content root\n";
            return 2;
        }
        const auto table = tadpole::rowsTable(*rowsWord);
        // The table starts with its header lines even when no row matches, so a size equal to the
        // header's means that the word was not found.
        if (table.size() == tadpole::kRowsTableHeader) {
            std::cerr << "tadpole: no row does " << *rowsWord
                      << "; tadpole --rows lists them all\n";
            return 1;
        }
        for (const auto& l : table) std::cout << l << "\n";
        return 0;
    }
    // Made only once the whole command line is known to be right.
    if (newVolumeDir) {
        // The new folder is the option's own value, so a further path would have no meaning here.
        if (contentRoot) {
            std::cerr << "tadpole: --new-volume DIR takes no content root\n";
            return 2;
        }
        const std::string& dir = *newVolumeDir;
        // The starter is looked up from the running binary, in the same way as the demo volume.
        // `newVolume` checks the target itself, and its phrase is printed after the program's
        // name.
        const std::string problem = tadpole::newVolume(
            tadpole::starterVolume(tadpole::executablePath(argv[0]), TADPOLE_INSTALLED_DEMO), dir);
        if (!problem.empty()) {
            std::cerr << "tadpole: " << problem << "\n";
            // Status 1, not 2: the command line was well formed, but the copy could not be done.
            return 1;
        }
        std::cout << "A new volume is in " << dir << ". Play it with: tadpole --windowed " << dir
                  << "\nCheck it with: tadpole --check " << dir << "\n";
        return 0;
    }
    // `--check` is exempt from this test and the next, because it returns before any script would
    // be opened.
    if (!check && !headless && !script.empty()) {
        std::cerr << "tadpole: --script needs --headless\n";
        return 2;
    }
    // A headless run needs something to drive it, either a script or the monkey's events.
    if (!check && headless && !monkeyEvents && script.empty()) {
        std::cerr << "tadpole: --headless needs --script FILE\n";
        return 2;
    }
    if (contentRoot) player.contentRoot = *contentRoot;
    // The launcher's name comes from the player options, so this test looks for the same file the
    // player is told to open. It runs for the default root as well, which `defaultContentRoot` may
    // return without having found a launcher there.
    if (const auto problem = tadpole::contentRootProblem(player.contentRoot, player.launcher);
        !problem.empty()) {
        std::cerr << "tadpole: " << problem << "\n";
        return 2;
    }
    // Scripts run alike on every machine: the headless host reads no settings file.
    if (!headless)
        for (const auto& file : rt::settingsFiles()) player.settings.read(file);
    // Names were stored without their dashes, so `--volume 60` arrives as `volume` and `60`, the
    // same form as in a settings file. The message puts the dashes back. A bad value here ends the
    // program, whereas a bad line in a file does not.
    for (const auto& [name, v] : settingArgs) {
        const std::string why = player.settings.set(name, v);
        if (!why.empty()) {
            std::cerr << "tadpole: --" << why << "\n";
            return 2;
        }
    }
    // Replaces the hook set at the top, so the new one has to call `prepareStage` itself, or the
    // stage would miss its normal preparation. The watcher is added after that and prints to
    // standard output.
    if (watch)
        player.prepareStage = [](rt::Runtime& rt) {
            tadpole::prepareStage(rt);
            tadpole::watchScreens(rt, std::cout);
        };
    if (check) {
        // One finding gives one line, and the status tells a calling script whether there were
        // any. Settings were applied before this, so a wrong setting value is refused even with
        // `--check`.
        const auto findings = tadpole::ContentChecker(player.contentRoot).run();
        for (const auto& f : findings) std::cout << f.text() << "\n";
        return findings.empty() ? 0 : 1;
    }
    // From here on the run is headless, so the monkey and the script code need not test for it
    // again.
    if (!headless) return rt::runWindow(player, window);
    // The monkey wins over a script when both are given, and the script is then not opened.
    if (monkeyEvents) return tadpole::runMonkey(player, *monkeyEvents, std::cout);
    // Opened before the output files, because opening those empties them: a mistyped script name
    // leaves an earlier trace as it was.
    std::ifstream in(script);
    if (!in) {
        std::cerr << "tadpole: cannot read script " << script << "\n";
        return 2;
    }
    // A file the command line names that cannot be written is a wrong command
    // line, found before anything runs.
    auto openForWriting = [](std::ofstream& out, const std::string& file, const char* what) {
        // An empty name means the option was not given. That counts as success and leaves the
        // stream closed, which the `is_open` tests below rely on.
        if (file.empty()) return true;
        // A failed stream open need not set `errno`, so it is cleared first; otherwise an older
        // error could be printed as the reason. When it stays 0, the message simply ends after the
        // file name.
        errno = 0;
        out.open(file);
        if (out) return true;
        std::cerr << "tadpole: cannot write " << what << " to " << file
                  << (errno ? std::string(": ") + std::strerror(errno) : "") << "\n";
        return false;
    };
    // Declared before the harness so that they are destroyed after it: the sinks set below hold
    // references to these streams.
    std::ofstream traceOut, soundsOut;
    if (!openForWriting(traceOut, traceFile, "the trace") ||
        !openForWriting(soundsOut, soundsFile, "the sound log"))
        return 2;
    rt::Harness harness(player);
    if (traceOut.is_open()) {
        // Building the harness may already have left lines in the trace, so these are written
        // first and the sink takes the later ones. This keeps the file in the order things
        // happened.
        for (const auto& l : harness.runtime().trace.shownLines()) traceOut << l << "\n";
        // Each line is flushed at once, so the file is complete up to the last line even if the
        // run ends abruptly.
        harness.runtime().trace.setSink([&](const std::string& l) {
            traceOut << l << "\n" << std::flush;
        });
    }
    if (soundsOut.is_open()) {
        // The same two steps as for the trace: first the sounds logged so far, then a sink for the
        // rest.
        for (const auto& l : harness.runtime().sound.log()) soundsOut << l << "\n";
        harness.runtime().sound.setLogSink([&](const std::string& l) {
            soundsOut << l << "\n" << std::flush;
        });
    }
    // The script's result becomes the exit status, and the file name goes along with the open
    // stream.
    return rt::runScript(harness, in, std::cerr, script);
}
