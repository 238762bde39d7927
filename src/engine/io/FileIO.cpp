#include "engine/io/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileRead Failure(std::string error) {
    FileRead result;
    result.status = FileRead::Status::Failed;
    result.error = std::move(error);
    return result;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a FIFO, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "a device, not a file";
}

// Renames without replacing anything at the target; false with EEXIST when it is taken.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system without the flag: check first (one thread writes our saves).
    if (FileIO::Occupied(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Gives the regular file at `path` a second name (keep.as), replacing what was there atomically;
// the folder sync after the write covers it. A copy where links fail.
void KeepAs(const fs::path& path, const FileIO::KeepOld& keep) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        fs::path temp = keep.as;
        temp += ".tmp";
        ::unlink(temp.c_str());
        if (::link(path.c_str(), temp.c_str()) == 0) {
            if (::rename(temp.c_str(), keep.as.c_str()) == 0) return;
            ::unlink(temp.c_str());
        }
    }
    FileIO::WriteAtomic(keep.as, keep.content);
}

}  // namespace

FileRead FileIO::ReadFile(const fs::path& path) {
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return Failure(std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return Failure(std::strerror(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Failure(KindOf(st.st_mode));
    }
    if (static_cast<std::uintmax_t>(st.st_size) > MaxReadBytes) {
        ::close(fd);
        return Failure("larger than " + std::to_string(MaxReadBytes >> 20) + " MiB");
    }
    FileRead result;
    result.status = FileRead::Status::Ok;
    result.content.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return Failure(std::strerror(err));
        }
        if (n == 0) break;
        if (result.content.size() + static_cast<std::size_t>(n) > MaxReadBytes) {
            ::close(fd);
            return Failure("larger than " + std::to_string(MaxReadBytes >> 20) + " MiB");
        }
        result.content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return result;
}

std::optional<std::string> FileIO::Read(const fs::path& path) {
    FileRead read = ReadFile(path);
    if (!read.Ok()) return std::nullopt;
    return std::move(read.content);
}

bool FileIO::WriteAtomic(const fs::path& path, std::string_view content, const KeepOld* keep) {
    std::error_code ec;
    fs::path folder = path.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    fs::path temp = path;
    temp += ".tmp";
    // A leftover of any kind goes first: opening a FIFO there would block, a link would lead
    // the write elsewhere.
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::Error("Cannot write " + path.string() + ": " + std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    // Only once the new content is on disk: a failed write leaves the kept file as it was.
    if (keep) KeepAs(path, *keep);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot replace " + path.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<fs::path> FileIO::KeepAside(const fs::path& path) {
    if (!Occupied(path)) return std::nullopt;
    // No upper bound: stopping at some number would mean overwriting a kept copy later.
    for (unsigned long long n = 1;; ++n) {
        fs::path target = path;
        target += ".damaged-" + std::to_string(n);
        if (RenameNoReplace(path, target)) {
            SyncFolder(path.parent_path());
            return target;
        }
        if (errno == EEXIST || errno == ENOTEMPTY) continue;
        Log::Error("Cannot keep aside " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
}

bool FileIO::Occupied(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool FileIO::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileIO::Remove(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

}  // namespace engine
