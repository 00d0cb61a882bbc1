/*
 * Lists a volume's screens from the folders on disk and takes lesson number, name and chain
 * position back out of such paths. The listing uses lessonOf to recognise lesson folders, so both
 * agree on what a lesson path looks like.
 */
#include "volume/VolumeScreens.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "Codes/home/Index.h"
#include "framework/Common.h"

namespace tadpole {

namespace {

// Built at the first call and kept, so the returned reference stays valid.
const std::string& lessonPrefix() {
    static const std::string prefix = "Volume" + std::to_string(Index::crtVolume) + "/lession";
    return prefix;
}

}  // namespace

int lessonOf(const std::string& screen) {
    const std::string& prefix = lessonPrefix();
    if (screen.compare(0, prefix.size(), prefix) != 0) return 0;
    int n = 0;
    const char* first = screen.data() + prefix.size();
    const char* last = screen.data() + screen.size();
    auto [ptr, ec] = std::from_chars(first, last, n);
    // The number must be positive and end at a slash: "lession12/" gives 12, while "lession12",
    // "lession0/" and "lession12b/" give 0.
    return ec == std::errc() && ptr != last && *ptr == '/' && n > 0 ? n : 0;
}

std::string screenName(const std::string& screen) {
    return std::filesystem::path(screen).stem().string();
}

std::pair<std::string, int> chainOf(const std::string& name) {
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // No trailing digits: the name stands alone.
    if (digits == name.size()) return {name, 0};
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data() + digits, name.data() + name.size(), n);
    if (ec != std::errc() || end != name.data() + name.size()) return {name, 0};
    return {name.substr(0, digits), n};
}

std::vector<std::string> volumeScreens(const std::filesystem::path& contentRoot,
                                       const std::string& launcher) {
    std::vector<std::string> screens = {launcher};
    const std::string menuFile = std::string("caidan") + Common::movieExt;
    const auto volume = contentRoot / std::filesystem::path(lessonPrefix()).parent_path();
    std::vector<std::pair<int, std::string>> found;
    std::error_code ec;
    // With the error code a missing volume folder gives an empty loop, not an exception, and the
    // list is just the launcher.
    for (const auto& folder : std::filesystem::directory_iterator(volume, ec)) {
        const std::string name = folder.path().filename().string();
        const std::string relative = lessonPrefix().substr(0, lessonPrefix().rfind('/') + 1) + name;
        // The slash is added because lessonOf rejects a number that ends the string.
        const int lesson = lessonOf(relative + "/");
        if (lesson == 0 || !std::filesystem::is_regular_file(folder.path() / menuFile, ec))
            continue;
        found.emplace_back(lesson, relative + "/" + menuFile);
        std::vector<std::string> activities;
        for (const auto& file : std::filesystem::directory_iterator(folder.path(), ec)) {
            const auto fileName = file.path().filename().string();
            if (file.path().extension() == Common::movieExt && fileName != menuFile &&
                file.is_regular_file(ec))
                activities.push_back(relative + "/" + fileName);
        }
        // Folder order is unspecified, so sorting makes the list repeatable. It compares text:
        // game10 comes before game2.
        std::sort(activities.begin(), activities.end());
        for (auto& a : activities) found.emplace_back(lesson, std::move(a));
    }
    // Lesson order, the menu first within each lesson.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    // The launcher is already first; the sorted lessons follow it.
    for (auto& f : found) screens.push_back(std::move(f.second));
    return screens;
}

}  // namespace tadpole
