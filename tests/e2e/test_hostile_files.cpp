// Broken and hostile content files, one kind of file and one kind of damage a
// case: the player writes one trace line naming the file and what is wrong,
// shows the child no error, and the rest of the volume keeps working.
#include <arpa/inet.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/TempContent.h"
#include "Codes/Registration.h"
#include "Codes/games/GameScreen.h"
#include "framework/Common.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/ContentFile.h"
#include "runtime/core/ContentMessage.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/Loader.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Plays copies of the demo volume with broken content through the player and checks what its trace
// says. One test pairs kinds of file with kinds of damage: HostileVolume spoils the files,
// playThrough clicks to them and past them, and the trace is then searched for the single line
// about them. The other plants one authoring fault at a time in lesson 1 and compares the parsed
// message part by part. Both share the tadpole::Common singleton, and the first also the
// open-failure hook of rt::ContentFile, so both have to be reset between cases.
enum class Kind { Launcher, Menu, Activity, Feedback, LessonJson, Svg, Png, Mp3 };

// Missing, Unreadable, Directory and Huge are made on the file system by HostileVolume::damage;
// the others are new bytes from damaged(). The order matters, as caseName uses the values as
// indexes.
enum class Damage {
    Missing,
    Empty,
    Truncated,
    Garbage,
    WrongType,
    Unreadable,
    Directory,
    Huge,
    // Art only.
    EnormousSvg,
    EntityExpansion,
    OutsideRoot,
    Network,
    GigapixelPng,
};

// Serves twice: as the good pic.svg beside the first game, and as the wrong content put into a PNG
// or MP3 file.
const char* const kGoodSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='60'>"
    "<rect width='60' height='60' fill='#f00'/></svg>";

// Encodes a blank picture in memory. Cairo hands over the encoded bytes in pieces, so the callback
// appends each piece to `out` through the closure pointer.
std::string pngBytes(int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    std::string out;
    cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    cairo_surface_destroy(s);
    return out;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, and the
    // bytes are there for whoever opens the file next.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// The files of a kind in the volume, relative to its root. The feedback is
// picked at random, so all its movies are damaged alike.
std::vector<std::string> filesOf(Kind kind) {
    switch (kind) {
        case Kind::Launcher:
            return {"index.movie"};
        case Kind::Menu:
            return {"Volume2/lession1/caidan.movie"};
        case Kind::Activity:
            return {"Volume2/lession1/game1.movie"};
        case Kind::Feedback:
            return {"Volume2/Shared/Swfs/dui1.movie", "Volume2/Shared/Swfs/dui2.movie",
                    "Volume2/Shared/Swfs/dui3.movie", "Volume2/Shared/Swfs/dui4.movie",
                    "Volume2/Shared/Swfs/cuo1.movie", "Volume2/Shared/Swfs/cuo2.movie"};
        case Kind::LessonJson:
            return {"Volume2/lession1/lesson.json"};
        case Kind::Svg:
            return {"Volume2/lession1/art/pic.svg"};
        case Kind::Png:
            return {"Volume2/lession1/art/pic.png"};
        case Kind::Mp3:
            return {"Volume2/lession1/Sounds/Caidan_Intro.mp3"};
    }
    return {};
}

// A local TCP port that counts as a network address: nothing may connect to it.
class Listener {
  public:
    Listener() {
        // Non-blocking, so that the accept in connectedTo returns at once when nobody has
        // connected, instead of hanging the test.
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        // Zeroed, so the port asked for is 0 and the kernel picks a free one; getsockname has to
        // read it back before port_ means anything.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len);
        ::listen(fd_, 4);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { ::close(fd_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    int port() const { return port_; }
    // The kernel completes connections into the listen queue by itself, so one made earlier is
    // still found here. Each call takes one connection off the queue, so a true answer is not
    // repeated for the same connection.
    bool connectedTo() const {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c >= 0) ::close(c);
        return c >= 0;
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// What the damaged file holds instead; `good` is what it held.
std::string damaged(Damage d, Kind kind, const std::string& good, int port) {
    switch (d) {
        case Damage::Empty:
            return "";
        case Damage::Truncated:
            // Half the bytes, rounded down: 101 bytes leave 50. The start stays valid, so a reader
            // finds out only when the content breaks off.
            return good.substr(0, good.size() / 2);
        case Damage::Garbage: {
            std::string g(4096, '\0');
            // A fixed pattern, the same in every run: i = 0 gives 0x00, and i = 1 gives 7919 >> 3
            // = 989, whose low byte is 0xDD.
            for (std::size_t i = 0; i < g.size(); ++i) g[i] = static_cast<char>((i * 7919) >> 3);
            return g;
        }
        case Damage::WrongType:
            // The content is sound but of another format: pictures in PNG and sounds get SVG text,
            // while the movies, lesson.json and the SVG get a small PNG.
            return kind == Kind::Png || kind == Kind::Mp3 ? std::string(kGoodSvg) : pngBytes(4, 4);
        // Well-formed and tiny on disk, so neither the parser nor the file size limit objects;
        // only the declared size is wrong.
        case Damage::EnormousSvg:
            return "<svg xmlns='http://www.w3.org/2000/svg' width='1e9' height='1e9'>"
                   "<rect width='1e9' height='1e9'/></svg>";
        // Each entity from a1 on holds the one before it ten times, so a11 stands for 10^11 copies
        // of the three letters, about 300 GB, from a document of under 1 KB.
        case Damage::EntityExpansion: {
            std::string doc = "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a0 'lol'>";
            for (int i = 1; i < 12; ++i) {
                doc += "<!ENTITY a" + std::to_string(i) + " '";
                for (int j = 0; j < 10; ++j) doc += "&a" + std::to_string(i - 1) + ";";
                doc += "'>";
            }
            return doc +
                   "]><svg xmlns='http://www.w3.org/2000/svg' width='60' height='60'>"
                   "<text>&a11;</text></svg>";
        }
        case Damage::OutsideRoot:
        case Damage::Network: {
            // The network address points at the Listener's port, so a fetch would show up in
            // connectedTo. The other path climbs six folders up from the picture's own.
            const std::string href = d == Damage::Network
                                         ? "http://127.0.0.1:" + std::to_string(port) + "/x.png"
                                         : "../../../../../../etc/hostname";
            return "<svg xmlns='http://www.w3.org/2000/svg' "
                   "xmlns:xlink='http://www.w3.org/1999/xlink' width='60' height='60'>"
                   "<rect width='60' height='60'/><image xlink:href='" +
                   href + "' width='60' height='60'/></svg>";
        }
        case Damage::GigapixelPng: {
            // A real 1x1 PNG whose header claims 100000 x 100000 pixels.
            std::string png = pngBytes(1, 1);
            // A PNG has an 8-byte signature, then a 4-byte length and the 4-byte chunk name IHDR,
            // so the width starts at byte 16 and the height at byte 20. Both are big-endian: 00 01
            // 86 A0 is 65536 + 34304 + 160 = 100000. As 32-bit pixels the picture would take 40
            // GB.
            for (int at : {16, 20}) {
                png[at] = 0;
                png[at + 1] = 0x01;
                png[at + 2] = static_cast<char>(0x86);
                png[at + 3] = static_cast<char>(0xA0);
            }
            return png;
        }
        // Only the kinds of damage that HostileVolume::damage carries out itself would land here,
        // and it returns before calling this.
        default:
            return good;
    }
}

struct Case {
    Kind kind;
    Damage damage;
    const char* what;  // the trace line about the file holds this; null: no line, it plays
};

std::string caseName(const Case& c) {
    // Both tables are indexed by enum value and must keep the order of Kind and Damage; an
    // enumerator added in the middle needs its name at the same place. Svg is 5 and OutsideRoot is
    // 10, which gives "svg outside".
    static const char* const kinds[] = {"launcher",    "menu", "activity", "feedback",
                                        "lesson.json", "svg",  "png",      "mp3"};
    static const char* const damages[] = {
        "missing", "empty",    "truncated", "garbage", "wrong type", "unreadable", "directory",
        "huge",    "enormous", "entities",  "outside", "network",    "gigapixel"};
    return std::string(kinds[static_cast<int>(c.kind)]) + " " + damages[static_cast<int>(c.damage)];
}

// A copy of the demo volume with one kind of file damaged; lesson 1's first
// game also shows a picture file (pic.svg or pic.png beside it).
class HostileVolume {
  public:
    // The order counts: addPictures parses game1.movie, which must still be whole, and creates the
    // pictures that the damage may then hit. The listener is a member, so its port is known before
    // this body runs.
    explicit HostileVolume(const Case& c) : case_(c) {
        fs::copy(TADPOLE_DEMO_ROOT, content_.root(), fs::copy_options::recursive);
        addPictures();
        for (const auto& rel : filesOf(c.kind)) damage(content_.root() / rel);
    }
    // The hook is static and outlives this object; left set, it would still be asked about files
    // in the next case.
    ~HostileVolume() { rt::ContentFile::failOpenForTesting(nullptr); }
    HostileVolume(const HostileVolume&) = delete;
    HostileVolume& operator=(const HostileVolume&) = delete;

    const fs::path& root() const { return content_.root(); }
    const Listener& listener() const { return listener_; }

  private:
    // Both pictures are added in every case, so when one is damaged the other is a good neighbour
    // on the same screen. They are 60 units wide, so at x 10 and x 80 they stand side by side.
    void addPictures() {
        const auto game = content_.root() / "Volume2/lession1/game1.movie";
        json movie = json::parse(readAll(game));
        movie["art"]["picSvg"] = {{"file", "art/pic.svg"}};
        movie["art"]["picPng"] = {{"file", "art/pic.png"}};
        auto& placements = movie["timeline"]["placements"];
        placements.push_back({{"depth", 900}, {"art", "picSvg"}, {"x", 10}, {"y", 10}});
        placements.push_back({{"depth", 901}, {"art", "picPng"}, {"x", 80}, {"y", 10}});
        writeAll(game, movie.dump());
        content_.write("Volume2/lession1/art/pic.svg", kGoodSvg);
        content_.write("Volume2/lession1/art/pic.png", pngBytes(60, 60));
    }

    void damage(const fs::path& file) {
        // Read before anything is changed, since Truncated is cut from the original bytes.
        const std::string good = readAll(file);
        switch (case_.damage) {
            case Damage::Missing:
                fs::remove(file);
                return;
            case Damage::Directory:
                // The file has to go first: a directory cannot be created under a name that a
                // regular file holds.
                fs::remove(file);
                fs::create_directories(file);
                return;
            // 3 << 30 is 3221225472 bytes, the 3072 MB quoted in the expected lines. The wide type
            // is needed because the value does not fit a 32-bit int.
            case Damage::Huge:
                // Sparse: as large as a file may not be, on no disk space.
                fs::resize_file(file, std::uintmax_t{3} << 30);
                return;
            // The file stays whole on disk. The path is captured by value, as the hook is called
            // long after this function has returned, and fs::equivalent matches the file however
            // the player spells its path.
            case Damage::Unreadable:
                // Tests run as root, who may read anything: fail the open instead.
                rt::ContentFile::failOpenForTesting(
                    [file](const fs::path& p) { return fs::equivalent(p, file); });
                return;
            default:
                writeAll(file, damaged(case_.damage, case_.kind, good, listener_.port()));
        }
    }

    Case case_;
    testsupport::TempContent content_;
    Listener listener_;
};

class HostileFiles : public ::testing::Test {
  protected:
    // Covers the early exit: a failed ASSERT leaves the test body before the destroyInstance at
    // the end of the loop, and the singleton would leak into the next test.
    ~HostileFiles() override { tadpole::Common::destroyInstance(); }
};

// Plays to the damaged file and past it; false when the rest stopped working.
// `seen` is how many trace lines the first meeting with the file left.
bool playThrough(rt::Harness& h, Kind kind, std::size_t& seen) {
    // Waits in real time, which the virtual clock does not cover: up to 3000 rounds of at least
    // 200 microseconds, so 0.6 s or more, running posted work in each. The condition is asked once
    // more at the end, so work done in the last round still counts.
    auto settle = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            h.runtime().clock.runPosted();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    };
    // Null until the host area holds exactly one child and that child is a GameScreen, so it can
    // be polled by settle while the game is still loading. The cast on the null gives the lambda
    // one return type.
    auto game = [&] {
        auto host = std::dynamic_pointer_cast<rt::Container>(h.find("host"));
        if (!host || host->numChildren() != 1) return static_cast<tadpole::GameScreen*>(nullptr);
        return dynamic_cast<tadpole::GameScreen*>(host->childAt(0).get());
    };
    h.waitMs(1100);  // past the intro card
    if (!h.click("btn0")) return false;
    h.waitMs(100);
    if (kind == Kind::Menu) {
        // Another lesson still opens its menu.
        if (!h.click("btn1") && !(h.click("btnBack") && h.click("btn1"))) return false;
        // a3 is the games entry of a lesson menu, so finding it shows that the other lesson's menu
        // has arrived.
        return settle([&] { return h.find("a3") != nullptr; });
    }
    // The remaining kinds all need lesson 1's menu to work; its games entry opens game1, the
    // screen with the added pictures.
    if (!h.click("a3")) return false;
    h.waitMs(100);
    if (kind == Kind::Activity) {
        // The menu stays: its way home works, and another lesson's first game opens.
        if (!h.click("btnBack")) return false;
        h.waitMs(100);
        if (!h.click("btn1")) return false;
        h.waitMs(100);
        if (!h.click("a3")) return false;
        return settle([&] { return game() != nullptr; });
    }
    if (!settle([&] { return game() != nullptr; })) return false;
    if (kind == Kind::Feedback) {
        if (!h.click("btnCheck")) return false;
        h.waitFrames(200);
        // The check below may meet a damaged feedback movie again and leave a second line, so the
        // count is taken before it. For the other kinds `seen` keeps the caller's value.
        seen = h.runtime().trace.lines().size();
        // The child can check again once no feedback could be shown.
        return h.click("btnCheck");
    }
    // Reached for lesson.json, pictures and sounds: the game must still be there with its check
    // and next buttons.
    h.waitFrames(10);
    return h.find("btnCheck") && h.find("btnNext");
}

TEST_F(HostileFiles, OneTraceLineNamingTheFileAndTheRestKeepsWorking) {
    using K = Kind;
    using D = Damage;
    // Every screen movie is read alike: the menu, an activity, the feedback.
    const std::pair<Damage, const char*> screenMovie[] = {
        {D::Missing, "cannot read movie: the file is missing"},
        {D::Empty, ":1:1: syntax error"},
        {D::Truncated, "syntax error"},
        {D::Garbage, "syntax error"},
        {D::WrongType, "invalid literal"},
        {D::Unreadable, "cannot read movie: the file cannot be opened: Permission denied"},
        {D::Directory, "cannot read movie: the file is a directory"},
        {D::Huge, "cannot read movie: the file is too large"},
    };
    std::vector<Case> cases = {
        {K::Launcher, D::Missing, "cannot read the launcher movie: the file is missing"},
        {K::Launcher, D::Empty, "index.movie:1:1: syntax error"},
        {K::Launcher, D::Truncated, "syntax error"},
        {K::Launcher, D::Garbage, "syntax error"},
        {K::Launcher, D::WrongType, "invalid literal"},
        {K::Launcher, D::Unreadable, "cannot be opened: Permission denied"},
        {K::Launcher, D::Directory, "is a directory"},
        {K::Launcher, D::Huge, "is too large"},
        {K::LessonJson, D::Missing, "lesson.json: is missing; the lesson set is unknown"},
        {K::LessonJson, D::Empty, "is not valid JSON"},
        {K::LessonJson, D::Truncated, "is not valid JSON"},
        {K::LessonJson, D::Garbage, "is not valid JSON"},
        {K::LessonJson, D::WrongType, "is not valid JSON"},
        {K::LessonJson, D::Unreadable, "cannot be opened: Permission denied"},
        {K::LessonJson, D::Directory, "is a directory"},
        {K::LessonJson, D::Huge, "is too large (3072 MB, at most 64 KB)"},
        {K::Svg, D::Missing, "pic.svg: cannot decode art: the file is missing"},
        {K::Svg, D::Empty, "XML parse error"},
        {K::Svg, D::Truncated, "XML parse error"},
        {K::Svg, D::Garbage, "XML parse error"},
        {K::Svg, D::WrongType, "XML parse error"},
        {K::Svg, D::Unreadable, "the file cannot be opened: Permission denied"},
        {K::Svg, D::Directory, "the file is a directory"},
        {K::Svg, D::Huge, "the file is too large (3072 MB, at most 2 MB)"},
        {K::Png, D::Missing, "pic.png: cannot decode art: the file is missing"},
        {K::Png, D::Empty, "not a PNG file"},
        {K::Png, D::Truncated, "error while reading from input stream"},
        {K::Png, D::Garbage, "not a PNG file"},
        {K::Png, D::WrongType, "not a PNG file"},
        {K::Png, D::Unreadable, "the file cannot be opened: Permission denied"},
        {K::Png, D::Directory, "the file is a directory"},
        {K::Png, D::Huge, "the file is too large"},
        {K::Mp3, D::Missing, "sound not found: Volume2/lession1/Sounds/Caidan_Intro.mp3"},
        {K::Mp3, D::Empty, "sound cannot be played: Volume2/lession1/Sounds/Caidan_Intro.mp3"},
        {K::Mp3, D::Truncated, nullptr},
        {K::Mp3, D::Garbage, "sound cannot be played"},
        {K::Mp3, D::WrongType, "sound cannot be played"},
        {K::Mp3, D::Unreadable, "Caidan_Intro.mp3: the file cannot be opened: Permission denied"},
        {K::Mp3, D::Directory, "the file is a directory"},
        {K::Mp3, D::Huge, "the file is too large"},
        {K::Svg, D::EnormousSvg, "declares a size beyond 100000 units a side"},
        {K::Svg, D::EntityExpansion, "declares XML entities"},
        {K::Svg, D::OutsideRoot, "refers to ../../../../../../etc/hostname outside itself"},
        {K::Svg, D::Network, "refers to http://127.0.0.1:"},
        {K::Png, D::GigapixelPng, "the PNG is 100000x100000, more than 4096x4096 pixels"},
    };
    for (Kind kind : {K::Menu, K::Activity, K::Feedback})
        for (const auto& [damage, what] : screenMovie) cases.push_back({kind, damage, what});
    for (const Case& c : cases) {
        SCOPED_TRACE(caseName(c));
        HostileVolume volume(c);
        rt::Harness h(rt::PlayerOptions{volume.root(), "index.movie", 7, tadpole::registerClasses});
        std::size_t seen = SIZE_MAX;
        if (c.kind == Kind::Launcher) {
            EXPECT_FALSE(h.started());
        } else {
            EXPECT_TRUE(h.started() && playThrough(h, c.kind, seen)) << h.lastError();
        }
        const rt::Trace& trace = h.runtime().trace;
        const auto& lines = trace.lines();
        std::vector<std::string> about;
        for (std::size_t i = 0; i < std::min(seen, lines.size()); ++i) {
            const std::string& l = lines[i];
            // The bare paths the screens load are notes, no problem.
            if (trace.kind(i) == rt::TraceKind::Note) continue;
            for (const auto& rel : filesOf(c.kind)) {
                if (l.find(fs::path(rel).filename().string()) != std::string::npos) {
                    about.push_back(l);
                    EXPECT_EQ(trace.kind(i), rt::TraceKind::Content) << l;
                    break;
                }
            }
        }
        if (!c.what) {
            EXPECT_TRUE(about.empty()) << about.front();
        } else {
            ASSERT_EQ(about.size(), 1u) << (about.empty() ? "no line" : about.back());
            EXPECT_NE(about[0].find(c.what), std::string::npos) << about[0];
        }
        EXPECT_FALSE(volume.listener().connectedTo());
        EXPECT_LE(h.runtime().art->decodedBytes(), rt::ArtLibrary::kDecodedBytes);
        tadpole::Common::destroyInstance();
    }
}

}  // namespace

namespace {

// One planted fault in lesson 1 of a copy of the demo volume, as an author
// makes it; the lesson's first game is opened, and closed and opened again.
struct Planted {
    const char* name;
    // Edits the parsed game1 in place or changes other files under the root. The test writes game1
    // back afterwards, so a direct write to that file here would be lost.
    std::function<void(json& game1, const fs::path& root)> plant;
    // Ends in line and column where the message gives them without a pointer, as in
    // lesson.json:2:10; empty where the message starts with no file, as for the sound.
    const char* file;     // the line names this file, by its path inside the root
    const char* pointer;  // and this JSON pointer ("" none), on the line of its value
    const char* what;     // and says this, once
};

json readJson(const fs::path& p) { return json::parse(readAll(p)); }

}  // namespace

TEST_F(HostileFiles, PlantedFaultsGiveOneContentLineInTheCheckersForm) {
    const std::string game1 = "Volume2/lession1/game1.movie";
    const Planted cases[] = {
        {"class differing in case only", [](json& g, const fs::path&) { g["class"] = "Game1"; },
         "Volume2/lession1/game1.movie", "/class", "unknown class Game1; did you mean game1?"},
        {"answer key one short", [](json& g, const fs::path&) { g["params"]["answer"].erase(9); },
         "Volume2/lession1/game1.movie", "/params/answer",
         "has 9 entries, the screen needs an array of 10 integers; the Link_Single task "
         "cannot be played: the check shows nothing"},
        {"art outside the root, placed twice",
         [](json& g, const fs::path&) {
             g["art"]["out"] = {{"file", "../../../../etc/x.svg"}};
             for (int depth : {300, 301})
                 g["timeline"]["placements"].push_back({{"depth", depth}, {"art", "out"}});
         },
         "Volume2/lession1/game1.movie", "/art/out/file",
         "path leaves the content root: Volume2/lession1/../../../../etc/x.svg"},
        {"art file missing, placed three times",
         [](json& g, const fs::path&) {
             g["art"]["gone"] = {{"file", "art/gone.svg"}};
             for (int depth : {300, 301, 302})
                 g["timeline"]["placements"].push_back({{"depth", depth}, {"art", "gone"}});
         },
         "Volume2/lession1/art/gone.svg", "", "cannot decode art: the file is missing"},
        {"mp3 of random bytes",
         [](json&, const fs::path& root) {
             std::string noise(20000, '\0');
             unsigned seed = 12345;
             for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
             writeAll(root / "Volume2/lession1/Sounds/Caidan_Intro.mp3", noise);
         },
         "", "",
         "sound cannot be played: Volume2/lession1/Sounds/Caidan_Intro.mp3: no mp3 audio can be "
         "decoded from the file"},
        {"text in a font not installed, with a character no font has",
         [](json& g, const fs::path&) {
             for (auto& p : g["timeline"]["placements"])
                 if (p.contains("text")) {
                     p["text"]["font"] = "Comic Sams";
                     p["text"]["text"] = "Who eats \xF0\x90\xA4\x80 what?";  // U+10900
                 }
         },
         "Volume2/lession1/game1.movie", "",
         "text field: font Comic Sams is not installed; the text is shown in another font; no "
         "installed font has the characters U+10900 (\xF0\x90\xA4\x80), shown as boxes"},
        {"lesson.json with a syntax error",
         [](json&, const fs::path& root) {
             writeAll(root / "Volume2/lession1/lesson.json", "{\"format\": 1,\n  \"set\": }\n");
         },
         "Volume2/lession1/lesson.json:2:10", "", "is not valid JSON; the lesson set is unknown"},
    };
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempContent content;
        fs::copy(TADPOLE_DEMO_ROOT, content.root(), fs::copy_options::recursive);
        json g = readJson(content.root() / game1);
        c.plant(g, content.root());
        // One value a line, so that the line of a pointer says something.
        writeAll(content.root() / game1, g.dump(1));
        rt::Harness h(
            rt::PlayerOptions{content.root(), "index.movie", 7, tadpole::registerClasses});
        ASSERT_TRUE(h.started());
        h.waitMs(1100);
        // A screen without its class has no way back: it is visited once.
        int visits = 0;
        do {
            ASSERT_TRUE(h.click("btn0"));
            h.waitMs(200);
            ASSERT_TRUE(h.click("a3"));
            h.waitMs(300);
            ASSERT_TRUE(h.shot((content.root() / "shot.png").string()));  // text is met drawn
            ++visits;
        } while (visits < 2 && h.click("btnReturn") && (h.waitMs(200), h.click("btnBack")) &&
                 (h.waitMs(200), true));
        const rt::Trace& trace = h.runtime().trace;
        std::vector<std::string> problems;
        for (std::size_t i = 0; i < trace.lines().size(); ++i) {
            if (trace.kind(i) == rt::TraceKind::Note) continue;
            EXPECT_EQ(trace.kind(i), rt::TraceKind::Content) << trace.lines()[i];
            problems.push_back(trace.lines()[i]);
        }
        // Once for the movie however often it is placed; the second visit is a new load.
        const bool perLoad = std::string(c.file) == game1;
        ASSERT_EQ(problems.size(), perLoad ? static_cast<std::size_t>(visits) : 1u)
            << ::testing::PrintToString(problems);
        const auto said = rt::ContentMessage::parse(problems[0]);
        std::string place = said.file;
        if (said.line > 0 && said.pointer.empty()) place += ":" + std::to_string(said.line);
        if (said.column > 0) place += ":" + std::to_string(said.column);
        EXPECT_EQ(place, c.file) << problems[0];
        EXPECT_EQ(said.pointer, c.pointer) << problems[0];
        EXPECT_EQ(said.what, c.what) << problems[0];
        EXPECT_EQ(problems[0].find(content.root().string()), std::string::npos) << problems[0];
        if (!std::string(c.pointer).empty()) {
            // The line named holds the key the pointer ends in.
            std::istringstream text(readAll(content.root() / game1));
            std::string line;
            for (int n = 0; n < said.line; ++n) std::getline(text, line);
            const std::string key =
                std::string(c.pointer).substr(std::string(c.pointer).rfind('/') + 1);
            EXPECT_NE(line.find('"' + key + '"'), std::string::npos) << said.line << ": " << line;
        }
        tadpole::Common::destroyInstance();
    }
}
