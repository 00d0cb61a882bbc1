/*
 * Finds the volumes shipped with the player, tells whether a folder can serve as a content root,
 * and copies the starter volume for authors. Nothing here prints: problems come back as phrases,
 * with an empty string for success, and the caller words the message.
 */
#include "app/DefaultContentRoot.h"

#include <system_error>

namespace fs = std::filesystem;

namespace tadpole {

namespace {

// The error code overload turns a missing or unreadable path into false instead of an exception.
bool holdsLauncher(const fs::path& root) {
    std::error_code ec;
    return fs::is_regular_file(root / "index.movie", ec);
}

// A volume bundled with the player: `name/` beside the binary (a build tree),
// else the installed one.
fs::path bundled(const fs::path& executable, const std::string& name, const fs::path& installed) {
    const fs::path dir = executable.parent_path();
    const fs::path beside = dir / name;
    if (holdsLauncher(beside)) return beside;
    // Returned without a check. From `/usr/bin`, `../share/tadpole/demo` becomes
    // `/usr/share/tadpole/demo`.
    return (dir / installed).lexically_normal();
}

}  // namespace

fs::path defaultContentRoot(const fs::path& executable, const fs::path& installedDemo) {
    return bundled(executable, "demo", installedDemo);
}

fs::path starterVolume(const fs::path& executable, const fs::path& installedDemo) {
    // The starter is a sibling of the demo, so `../share/tadpole/demo` gives
    // `../share/tadpole/starter`.
    return bundled(executable, "starter", installedDemo.parent_path() / "starter");
}

std::string contentRootProblem(const fs::path& root, const std::string& launcher) {
    std::error_code ec;
    const auto status = fs::status(root, ec);
    const std::string named = "content root " + root.string();
    if (!fs::exists(status)) return named + " does not exist";
    if (!fs::is_directory(status)) return named + " is not a folder";
    if (!fs::exists(root / launcher, ec)) return named + " holds no " + launcher;
    return "";
}

std::string newVolume(const fs::path& starter, const fs::path& target) {
    std::error_code ec;
    if (!holdsLauncher(starter)) return "no starter volume at " + starter.string();
    if (fs::exists(target, ec) && !(fs::is_directory(target, ec) && fs::is_empty(target, ec)))
        return target.string() + " already exists and is not an empty folder";
    fs::create_directories(target, ec);
    if (ec) return "cannot make " + target.string() + ": " + ec.message();
    // The iterator yields a folder before its contents, so the target folder exists by the time
    // its files are copied.
    for (fs::recursive_directory_iterator it(starter, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path rel = fs::relative(it->path(), starter, ec);
        // The generator's own bookkeeping (what each sound says) is not content.
        if (rel.filename().string().rfind('.', 0) == 0) continue;
        if (it->is_directory(ec))
            fs::create_directories(target / rel, ec);
        else
            fs::copy_file(it->path(), target / rel, ec);
        // The first failure ends the copy, and what was already copied stays in the target.
        if (ec) return "cannot copy " + rel.string() + ": " + ec.message();
    }
    // An error left here comes from walking the starter, since copy errors returned inside the
    // loop.
    return ec ? "cannot read " + starter.string() + ": " + ec.message() : "";
}

fs::path executablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    fs::path given = argv0 ? fs::path(argv0) : fs::path();
    fs::path absolute = fs::absolute(given, ec);
    return ec ? given : absolute.lexically_normal();
}

}  // namespace tadpole
