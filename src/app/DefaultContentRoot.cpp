#include "app/DefaultContentRoot.h"

#include <system_error>

namespace fs = std::filesystem;

namespace tadpole {

namespace {

bool holdsLauncher(const fs::path& root) {
    std::error_code ec;
    return fs::is_regular_file(root / "index.movie", ec);
}

}  // namespace

fs::path defaultContentRoot(const fs::path& executable, const fs::path& installedDemo) {
    const fs::path dir = executable.parent_path();
    const fs::path beside = dir / "demo";
    if (holdsLauncher(beside)) return beside;
    return (dir / installedDemo).lexically_normal();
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
