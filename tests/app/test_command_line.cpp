// The command line as its user meets it: the real binary run with arguments,
// what it writes and the status it ends with.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/TempContent.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// What one run of the player left behind. A player that could not be started also keeps status -1,
// and err then says so.
struct Ended {
    int status = -1;  // the exit status; -1 when it did not end in time
    std::string out, err;
};

// A file that cannot be opened reads as an empty string, so a run that wrote nothing and a missing
// file look alike here.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Runs the player with `args`. `env` entries "NAME=value" set a variable and
// "NAME" alone removes it; the rest of the test's environment is kept.
Ended tadpole(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
              std::chrono::seconds limit = std::chrono::seconds(60)) {
    testsupport::TempContent scratch;
    // Output goes to files and not to pipes: a pipe that nobody reads while the loop below waits
    // could fill up and block the player.
    const fs::path out = scratch.root() / "out", err = scratch.root() / "err";
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        // Whole names are compared, so "DISPLAY" does not touch WAYLAND_DISPLAY. A variable to be
        // set is dropped here too, or it would appear twice in the new environment.
        for (const auto& change : env) replaced |= change.substr(0, change.find('=')) == name;
        if (!replaced) environment.push_back(entry);
    }
    // Only entries with a value are added; a bare name was dropped above and stays away.
    for (const auto& change : env)
        if (change.find('=') != std::string::npos) environment.push_back(change);

    // The first argument is the program itself, by convention.
    std::vector<std::string> argvText = {TADPOLE_BINARY};
    argvText.insert(argvText.end(), args.begin(), args.end());
    // These hold pointers into the strings of argvText and environment, so neither vector may
    // change from here until the spawn. Both arrays must end with a null pointer.
    std::vector<char*> argv, envp;
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Standard input is empty, so a player that reads it meets the end of the file and does not
    // wait for a terminal.
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn returns the error number itself and 0 on success; pid means something only in
    // the second case.
    const int spawned =
        posix_spawn(&pid, TADPOLE_BINARY, &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    Ended ended;
    // The status stays -1, which no expected exit status equals, so the caller's check fails and
    // prints this text.
    if (spawned != 0) {
        ended.err = "cannot start " TADPOLE_BINARY;
        return ended;
    }
    // The steady clock is not moved by a change of the system time, so the limit holds.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG the call returns 0 for as long as the player runs, which leaves room to watch
    // the deadline.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // This wait blocks until the killed player is gone: it leaves no zombie process, and
            // the output files no longer grow when they are read.
            waitpid(pid, &status, 0);
            ended.out = readAll(out);
            // What was written so far is kept and the note added, so a failing test shows how far
            // the player came.
            ended.err = readAll(err) + "(still running after " + std::to_string(limit.count()) +
                        " s: stopped)";
            return ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A player ended by a signal gets 128 plus the signal number, as in a shell: signal 11 gives
    // 139, which no case here expects.
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ended.out = readAll(out);
    ended.err = readAll(err);
    return ended;
}

// Gives each test a scratch folder with the small inputs the cases share, next to the demo content
// the binary is run on.
class CommandLine : public testing::Test {
  protected:
    CommandLine() {
        // A script without a single step: headless runs get the scenario they ask for and have
        // nothing to play.
        scratch.write("empty.scn", "");
        scratch.write("notes.txt", "not a volume");
        fs::create_directories(scratch.root() / "empty");
        // Serves as XDG_RUNTIME_DIR. A Wayland client looks for its socket there, and an empty
        // folder has none.
        fs::create_directories(scratch.root() / "run");
    }
    // Only builds the path, so it also names things that must not exist, such as "nowhere" and
    // "made".
    std::string at(const std::string& rel) const { return (scratch.root() / rel).string(); }

    testsupport::TempContent scratch;
    const std::string demo = TADPOLE_DEMO_ROOT;
};

// Runs the player once per case and compares exit status, standard output and standard error in
// full. Status 2 stands for arguments that cannot be used; status 1 for a missing display and for
// a word that no row holds.
TEST_F(CommandLine, EachWrongUseGetsOneLineOnStandardErrorAndTheDocumentedStatus) {
    // No X server and no Wayland socket. A machine with a DRM device may show
    // a window on it without either: there the display case is left out.
    const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                                "XDG_RUNTIME_DIR=" + at("run")};
    const bool drmDevice = fs::exists("/dev/dri");
    const std::string script = at("empty.scn");
    // The upper end is 2^64 - 1. The case one above it must be refused, not wrapped round to 0.
    const std::string seedRange =
        "tadpole: --seed takes a whole number from 0 to "
        "18446744073709551615, not ";
    const std::string monkeyRange =
        "tadpole: --monkey takes a whole number from 1 to 1000000000, "
        "not ";
    // An empty env leaves the test's own environment as it is.
    struct Case {
        std::string name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        int status;
        std::string err;  // the one line of standard error
    };
    // Each case has a single thing wrong, so the expected line can come from one check only. "root
    // missing, window" also runs without a display and still expects status 2: the content root is
    // examined before a window is tried.
    const Case cases[] = {
        {"no display",
         {"--windowed", demo},
         noDisplay,
         1,
         "tadpole: there is no display to open a window on; to play a scenario without one: "
         "tadpole --headless --script FILE"},
        {"root missing",
         {"--headless", "--script", script, at("nowhere")},
         {},
         2,
         "tadpole: content root " + at("nowhere") + " does not exist"},
        {"root a file",
         {"--headless", "--script", script, at("notes.txt")},
         {},
         2,
         "tadpole: content root " + at("notes.txt") + " is not a folder"},
        {"root the launcher itself",
         {"--headless", "--script", script, demo + "/index.movie"},
         {},
         2,
         "tadpole: content root " + demo + "/index.movie is not a folder"},
        {"root an empty folder",
         {"--headless", "--script", script, at("empty")},
         {},
         2,
         "tadpole: content root " + at("empty") + " holds no index.movie"},
        {"root missing, window",
         {"--windowed", at("nowhere")},
         noDisplay,
         2,
         "tadpole: content root " + at("nowhere") + " does not exist"},
        {"root missing, check",
         {"--check", at("nowhere")},
         {},
         2,
         "tadpole: content root " + at("nowhere") + " does not exist"},
        {"two roots",
         {"--check", demo, at("empty")},
         {},
         2,
         "tadpole: two content roots, " + demo + " and " + at("empty") + ": give one"},
        {"trace not writable",
         {"--headless", "--script", script, "--trace", at("no/such/trace.log"), demo},
         {},
         2,
         "tadpole: cannot write the trace to " + at("no/such/trace.log") +
             ": No such file or directory"},
        {"sounds not writable",
         {"--headless", "--script", script, "--sounds", at("no/such/sounds.log"), demo},
         {},
         2,
         "tadpole: cannot write the sound log to " + at("no/such/sounds.log") +
             ": No such file or directory"},
        {"seed negative",
         {"--headless", "--seed", "-1", "--script", script, demo},
         {},
         2,
         seedRange + "-1"},
        {"seed with letters",
         {"--headless", "--seed", "12abc", "--script", script, demo},
         {},
         2,
         seedRange + "12abc"},
        {"seed in e notation",
         {"--headless", "--seed", "1e3", "--script", script, demo},
         {},
         2,
         seedRange + "1e3"},
        {"seed past 64 bits",
         {"--headless", "--seed", "18446744073709551616", "--script", script, demo},
         {},
         2,
         seedRange + "18446744073709551616"},
        {"monkey negative", {"--headless", "--monkey", "-5", demo}, {}, 2, monkeyRange + "-5"},
        {"monkey in e notation",
         {"--headless", "--monkey", "1e3", demo},
         {},
         2,
         monkeyRange + "1e3"},
        {"monkey with letters",
         {"--headless", "--monkey", "12abc", demo},
         {},
         2,
         monkeyRange + "12abc"},
        {"monkey of no events", {"--headless", "--monkey", "0", demo}, {}, 2, monkeyRange + "0"},
        {"rows no line holds",
         {"--rows", "juggling"},
         {},
         1,
         "tadpole: no row does juggling; tadpole --rows lists them all"},
        {"rows of a volume",
         {"--rows", "link", demo},
         {},
         2,
         "tadpole: --rows [WORD] takes no other option nor a content root"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only this case depends on the machine; the others run everywhere, "root missing, window"
        // included.
        if (c.name == "no display" && drmDevice) continue;
        const Ended r = tadpole(c.args, c.env);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, "");
        // Comparing the whole text, newline included, also catches a second line or a stray
        // warning.
        EXPECT_EQ(r.err, c.err + "\n");
    }

    // Refused before the folder is made, with the usage after the line.
    const Ended r = tadpole({"--new-volume", at("made"), "--bogus"});
    EXPECT_EQ(r.status, 2);
    // rfind with position 0 asks whether the text starts this way; the rest of the usage is left
    // open.
    EXPECT_EQ(r.err.rfind("tadpole: unknown option --bogus\nusage: tadpole", 0), 0u) << r.err;
    // --new-volume comes before the bad option, so this holds only if all arguments are read
    // before anything is carried out.
    EXPECT_FALSE(fs::exists(at("made")));
}

// The counterpart of the refusals above: the largest and the smallest seed and the smallest monkey
// count must run to a normal end. The largest count is not tried here.
TEST_F(CommandLine, NumbersAtTheEndsOfTheirRangesAreTaken) {
    const std::string script = at("empty.scn");
    const Ended seed =
        tadpole({"--headless", "--seed", "18446744073709551615", "--script", script, demo});
    EXPECT_EQ(seed.status, 0) << seed.err;
    const Ended monkey = tadpole({"--headless", "--monkey", "1", "--seed", "0", demo});
    EXPECT_EQ(monkey.status, 0) << monkey.err;
    // The first line repeats both numbers, which shows that they arrived as given and that 0 is a
    // seed like any other.
    EXPECT_EQ(monkey.out.rfind("monkey: 1 events (seed 0)", 0), 0u) << monkey.out;
}

// The long options named in `text`.
std::set<std::string> optionsIn(const std::string& text) {
    // A letter must follow the two dashes, so a bare "--" is no option, while inner dashes are
    // kept: "--new-volume" is found whole. The set drops repeats and order.
    static const std::regex option("--[a-z][a-z-]*");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

// The text of a roff section, from its .SH line to the next, with \- as -.
std::string manSection(const std::string& page, const std::string& name) {
    // The newline after the name makes the heading match whole and not just by its first letters.
    const auto start = page.find(".SH " + name + "\n");
    if (start == std::string::npos) return "";
    // For the last section find gives npos; end - start is then larger than what is left and
    // substr stops at the end of the page.
    const auto end = page.find("\n.SH ", start + 1);
    std::string text = page.substr(start, end - start);
    // The page writes an option as \-\-seed, in which optionsIn would find nothing.
    return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

// Collects the options from five places and holds four of them against the fifth, the list that
// --help describes. An option added to one place only fails here.
TEST_F(CommandLine, ManPageHelpAndReadmeNameTheSameOptions) {
    const Ended help = tadpole({"--help"});
    ASSERT_EQ(help.status, 0);
    std::string helpUsage, helpDescribed;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        // Lines are sorted by how they begin, so the layout of the help text matters. A described
        // option starts after two spaces and its column ends at the next two, so an option merely
        // mentioned in a description does not count as described.
        if (line.rfind("usage:", 0) == 0 || line.rfind("       tadpole", 0) == 0 ||
            line.rfind("SETTINGS:", 0) == 0 || line.rfind("          [", 0) == 0)
            helpUsage += line + "\n";
        else if (line.rfind("  --", 0) == 0)
            helpDescribed += line.substr(0, line.find("  ", 2)) + "\n";  // the option column
    }

    const std::string page = readAll(fs::path(TADPOLE_SOURCE_DIR) / "packaging/tadpole.6");
    std::string manDescribed;  // the line after each .TP
    std::istringstream manLines(manSection(page, "OPTIONS"));
    // Set in the loop's step, after the body, so inside the body it tells whether the line before
    // was .TP.
    bool tagLine = false;
    for (std::string line; std::getline(manLines, line); tagLine = line == ".TP")
        if (tagLine) manDescribed += line + "\n";

    const std::string readme = readAll(fs::path(TADPOLE_SOURCE_DIR) / "README.md");
    // Only the indented synopsis lines are kept, told by their exact indentation; options named in
    // the prose around them do not count.
    std::string readmeSynopsis;
    const auto section = readme.find("## Command line");
    // Stops the test here, since substr throws on a start of npos.
    ASSERT_NE(section, std::string::npos);
    std::istringstream readmeLines(readme.substr(section, readme.find("\n## ", section + 1)));
    for (std::string line; std::getline(readmeLines, line);)
        if (line.rfind("    tadpole", 0) == 0 || line.rfind("    SETTINGS:", 0) == 0 ||
            line.rfind("              [", 0) == 0)
            readmeSynopsis += line + "\n";

    const auto described = optionsIn(helpDescribed);
    // Without this, a changed help layout could leave the sets empty, and empty sets agree.
    EXPECT_GT(described.size(), 10u) << help.out;
    EXPECT_EQ(optionsIn(helpUsage), described) << "--help: its usage and what it describes";
    EXPECT_EQ(optionsIn(manDescribed), described) << "the man page's OPTIONS";
    EXPECT_EQ(optionsIn(manSection(page, "SYNOPSIS")), described) << "the man page's SYNOPSIS";
    EXPECT_EQ(optionsIn(readmeSynopsis), described) << "the README's command line";
}

}  // namespace

namespace {

// The table that opens docs/authoring.md, line by line.
std::vector<std::string> authoringTable() {
    // A guide that cannot be opened gives no rows, which the caller's size check turns into a
    // failure.
    std::ifstream in(fs::path(TADPOLE_TEST_DATA).parent_path().parent_path() / "docs/authoring.md");
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        // Everything before the header row is skipped; once a row is stored, this test no longer
        // applies.
        if (rows.empty() && line.rfind("| Name | What the child does |", 0) != 0) continue;
        // The first line that is no table row ends the reading, so later tables in the guide stay
        // out.
        if (line.rfind('|', 0) != 0) break;
        rows.push_back(line);
    }
    return rows;
}

// A final newline adds no empty last line, so output and guide compare row by row.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

// The guide's table and the player's own rows are one table: a row added,
// renamed or given other elements in the code shows here until the guide
// says it too.
TEST_F(CommandLine, RowsPrintTheTableThatOpensTheAuthoringGuide) {
    const auto table = authoringTable();
    // Guards the comparison below, and makes the first two rows safe to take further down.
    ASSERT_GT(table.size(), 20u) << "docs/authoring.md has no table of rows";
    const Ended all = tadpole({"--rows"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.err, "");
    EXPECT_EQ(linesOf(all.out), table);

    // A word keeps the header and the lines that hold it, in any letter case.
    const Ended drag = tadpole({"--rows", "DRAG"});
    EXPECT_EQ(drag.status, 0) << drag.err;
    // The column titles and the dashes under them are kept whatever the word is.
    std::vector<std::string> expected(table.begin(), table.begin() + 2);
    for (std::size_t i = 2; i < table.size(); ++i) {
        std::string lower = table[i];
        // The cast matters: tolower is undefined for the negative values that bytes outside ASCII
        // can have as plain char.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The search uses the lowered copy, but the row is expected in its own spelling.
        if (lower.find("drag") != std::string::npos) expected.push_back(table[i]);
    }
    // Together with the next check this shows that the word kept some rows and dropped others; a
    // filter that does nothing would fail.
    EXPECT_GT(expected.size(), 5u);
    EXPECT_LT(expected.size(), table.size());
    EXPECT_EQ(linesOf(drag.out), expected);
}
