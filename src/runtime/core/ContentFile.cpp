/*
 * Opens content files and reads them whole, turning each failure into a phrase that can follow a
 * file name. The constructor checks the path, opens it, then checks the descriptor it got; read()
 * builds on that and bounds the bytes taken. The object owns the descriptor until release() hands
 * it over.
 */
#include "runtime/core/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace rt {

namespace {

ContentFile::OpenFailure& injectedFailure() {
    static ContentFile::OpenFailure predicate;
    return predicate;
}

std::string shownSize(std::size_t bytes) {
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB"
                               : std::to_string(bytes >> 10) + " KB";
}

}  // namespace

void ContentFile::failOpenForTesting(OpenFailure predicate) {
    injectedFailure() = std::move(predicate);
}

ContentFile::ContentFile(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        // ENOTDIR means that a parent in the path is a file, so nothing can exist there.
        problem_ = errno == ENOENT || errno == ENOTDIR
                       ? "is missing"
                       : std::string("cannot be opened: ") + std::strerror(errno);
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        problem_ = "is a directory, not a file";
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        problem_ = "is not a regular file";
        return;
    }
    if (injectedFailure() && injectedFailure()(file)) {
        problem_ = std::string("cannot be opened: ") + std::strerror(EACCES);
        return;
    }
    // O_NONBLOCK: a file swapped for a pipe since the stat must not hang the player.
    fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        problem_ = std::string("cannot be opened: ") + std::strerror(errno);
        return;
    }
    // The path may name something else by now than at the stat, so the type and size are taken
    // from the open descriptor.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem_ = "is not a regular file";
        ::close(std::exchange(fd_, -1));
        return;
    }
    size_ = static_cast<std::size_t>(st.st_size);
}

ContentFile::~ContentFile() {
    if (fd_ >= 0) ::close(fd_);
}

// Leaves -1 behind, so the destructor closes nothing and ok() turns false.
int ContentFile::release() { return std::exchange(fd_, -1); }

bool ContentFile::read(const std::filesystem::path& file, std::string& bytes, std::string& problem,
                       std::size_t maxBytes) {
    bytes.clear();
    ContentFile in(file);
    if (!in.ok()) {
        problem = in.problem();
        return false;
    }
    // Refused before any memory is set aside for it.
    if (in.size() > maxBytes) {
        problem =
            "is too large (" + shownSize(in.size()) + ", at most " + shownSize(maxBytes) + ")";
        return false;
    }
    // One byte more than the file holds, so that its end is seen without growing.
    bytes.resize(in.size() + 1);
    std::size_t got = 0;
    // The file may have grown or shrunk since fstat: read to its end, within the bound.
    while (true) {
        if (got == bytes.size()) {
            // The buffer may reach one byte over the limit, which tells a file at the limit from a
            // longer one: with maxBytes 10, got 11 is too large, while got 10 is accepted once a
            // read returns 0.
            if (bytes.size() >= maxBytes + 1) break;
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
        }
        const ssize_t n = ::read(in.fd(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = std::string("cannot be read: ") + std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        problem = "is too large (more than " + shownSize(maxBytes) + ")";
        return false;
    }
    // Cuts off the spare bytes; until then `bytes` is longer than what was read.
    bytes.resize(got);
    return true;
}

}  // namespace rt
