// libFuzzer target: the content checker over a whole volume written from the
// input into a folder of its own. The input lists the volume's entries:
//
//   === PATH           a file; its bytes follow, up to the next entry
//   === PATH #SIZE     the same, then made SIZE bytes long (sparse)
//   === PATH/          a folder
//   ==> PATH -> TARGET a link to TARGET, which may lie anywhere
//
// PATH may hold any byte but NUL (".." and empty parts are dropped, so
// nothing is written outside the folder). Besides crashes, hangs and memory
// (a file read beyond the size bound), it traps when a line is more than one
// printable line or names a file outside the content root.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Require.h"
#include "framework/Common.h"
#include "runtime/core/Trace.h"
#include "volume/ContentChecker.h"

namespace {

namespace fs = std::filesystem;

using fuzzing::require;

const fs::path& volume() {
    static const fs::path dir = [] {
        const fs::path shm = "/dev/shm";
        std::error_code ec;
        const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
        return base / ("tadpole-fuzz-checker-" + std::to_string(::getpid()));
    }();
    // The volume is in memory (/dev/shm): it goes when the run ends.
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ec;
                                          fs::remove_all(dir, ec);
                                      }) == 0;
    (void)removedAtExit;
    return dir;
}

// The path inside the volume, or empty when nothing is left of it.
fs::path inside(std::string_view name) {
    fs::path out;
    int parts = 0;
    std::size_t from = 0;
    while (from <= name.size() && parts < 8) {
        const std::size_t slash = std::min(name.find('/', from), name.size());
        const std::string part(name.substr(from, std::min<std::size_t>(slash - from, 100)));
        from = slash + 1;
        if (part.empty() || part == "." || part == ".." || part.find('\0') != std::string::npos)
            continue;
        out /= part;
        ++parts;
    }
    return out;
}

// Whether a link on the way to `rel` would take a write elsewhere.
bool throughLink(const fs::path& rel) {
    fs::path at = volume();
    for (const auto& part : rel.parent_path()) {
        at /= part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(at, ec))) return true;
    }
    return false;
}

struct Entry {
    bool link = false;
    std::string name, target, bytes;
    std::uintmax_t size = 0;  // 0: as the bytes are
};

std::vector<Entry> entries(std::string_view in) {
    std::vector<Entry> out;
    std::size_t at = 0;
    auto header = [&](std::size_t i) {
        return in.substr(i).starts_with("=== ") || in.substr(i).starts_with("==> ");
    };
    while (at < in.size() && out.size() < 64) {
        if (!header(at)) {
            const std::size_t next = in.find("\n==", at);
            if (next == std::string_view::npos) break;
            at = next + 1;
            continue;
        }
        const std::size_t eol = std::min(in.find('\n', at), in.size());
        const std::string_view line = in.substr(at + 4, eol - at - 4);
        Entry e;
        e.link = in[at + 2] == '>';
        std::size_t end = eol;
        if (e.link) {
            const std::size_t arrow = line.find(" -> ");
            if (arrow == std::string_view::npos) {
                at = eol + 1;
                continue;
            }
            e.name = std::string(line.substr(0, arrow));
            e.target = std::string(line.substr(arrow + 4));
        } else {
            const std::size_t hash = line.rfind(" #");
            e.name = std::string(line.substr(0, hash));
            if (hash != std::string_view::npos) {
                const std::string digits(line.substr(hash + 2, 10));
                e.size = std::strtoull(digits.c_str(), nullptr, 10);
                e.size = std::min<std::uintmax_t>(e.size, std::uintmax_t{4} << 30);
            }
            // The newline before the next entry, or the end.
            std::size_t next = eol;
            while (next < in.size() && !header(next + 1)) {
                next = in.find('\n', next + 1);
                if (next == std::string_view::npos) next = in.size();
            }
            if (next > eol) e.bytes = std::string(in.substr(eol + 1, next - eol - 1));
            end = next;
        }
        out.push_back(std::move(e));
        at = end + 1;
    }
    return out;
}

void write(const std::vector<Entry>& all) {
    std::error_code ec;
    fs::remove_all(volume(), ec);
    fs::create_directories(volume(), ec);
    for (const Entry& e : all) {
        if (e.link) continue;
        const fs::path rel = inside(e.name);
        if (rel.empty() || throughLink(rel)) continue;
        const fs::path p = volume() / rel;
        fs::create_directories(e.name.ends_with('/') ? p : p.parent_path(), ec);
        if (e.name.ends_with('/')) continue;
        fs::remove_all(p, ec);
        std::ofstream(p, std::ios::binary) << e.bytes;
        if (e.size) fs::resize_file(p, e.size, ec);
    }
    // Links last, and never where a write would pass through one.
    for (const Entry& e : all) {
        if (!e.link) continue;
        const fs::path rel = inside(e.name);
        if (rel.empty() || throughLink(rel)) continue;
        const fs::path p = volume() / rel;
        if (fs::exists(fs::symlink_status(p, ec))) continue;
        fs::create_directories(p.parent_path(), ec);
        fs::create_symlink(e.target, p, ec);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    write(entries(input));
    const auto findings = tadpole::ContentChecker(volume()).run();
    tadpole::Common::destroyInstance();
    // Where the volume lies is never told, unless the content itself says it.
    const std::string where = volume().string();
    const bool told = input.find(where) != std::string_view::npos;
    for (const auto& f : findings) {
        const std::string line = f.text();
        require(line == rt::oneLine(line));
        require(line.size() < 4000);
        require(!f.file.starts_with("/") && !f.file.starts_with("../"));
        require(told || line.find(where) == std::string::npos);
    }
    return 0;
}
