#include "tests/support/fatmedium.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform::test {

namespace {

constexpr auto kMountWait = std::chrono::seconds(20);

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("FAT32 card for the test: " + what);
}

// `program` from PATH or the system folders that root's PATH usually has.
std::string Locate(const std::string& program) {
    std::string folders = getenv("PATH") ? getenv("PATH") : "";
    folders += ":/usr/sbin:/sbin:/usr/bin:/bin";
    std::istringstream list(folders);
    for (std::string folder; std::getline(list, folder, ':');) {
        const std::string path = folder + '/' + program;
        if (!folder.empty() && access(path.c_str(), X_OK) == 0)
            return path;
    }
    Fail(program + " is not installed (the test script installs dosfstools and fusefat)");
}

// Starts `args` with its output discarded; returns the child's process id.
pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        Fail("cannot start " + args[0] + ": " + std::strerror(failed));
    return child;
}

int Wait(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

void Run(const std::vector<std::string>& args) {
    const int status = Wait(Spawn(args));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(args[0] + " failed (status " + std::to_string(status) + ")");
}

// Reads the mount table from `table` (which also clears its change signal)
// and tells whether `root` is a mount point in it.
bool Mounted(int table, const std::string& root) {
    std::string text;
    std::array<char, 4096> chunk;
    lseek(table, 0, SEEK_SET);
    for (ssize_t got; (got = read(table, chunk.data(), chunk.size())) > 0;)
        text.append(chunk.data(), static_cast<std::size_t>(got));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, base, point;
        fields >> id >> parent >> device >> base >> point;
        if (point == root)
            return true;
    }
    return false;
}

} // namespace

FatMedium::FatMedium(std::size_t mebibytes)
    : m_image(m_folder / "card.img"), m_root(m_folder.folder("card")), m_fusefat(Locate("fusefat")),
      m_fusermount(Locate("fusermount")) {
    if (access("/dev/fuse", R_OK | W_OK) != 0)
        Fail("/dev/fuse cannot be used: " + std::string(std::strerror(errno)));
    if (truncate(m_folder.file("card.img").c_str(), static_cast<off_t>(mebibytes << 20)) != 0)
        Fail("cannot size the image");
    Run({Locate("mkfs.vfat"), "-F", "32", m_image});
    mount();
}

FatMedium::~FatMedium() {
    if (m_driver > 0)
        unmount();
}

std::string FatMedium::operator/(std::string_view relative) const {
    return m_root + '/' + std::string(relative);
}

void FatMedium::remount() {
    unmount();
    mount();
}

void FatMedium::fillLeaving(std::size_t room) {
    const int filler = open((*this / "FILLER").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const std::string block(64 << 10, 'f');
    while (filler >= 0 && write(filler, block.data(), block.size()) > 0) {
    }
    const off_t full = filler >= 0 ? lseek(filler, 0, SEEK_CUR) : 0;
    const bool freed =
        full > static_cast<off_t>(room) && ftruncate(filler, full - static_cast<off_t>(room)) == 0;
    if (filler >= 0)
        close(filler);
    if (!freed)
        Fail("cannot fill the card");
}

// The driver runs in the foreground as our child. The mount table signals
// each change to a poll, and the child's process descriptor its end: the
// card is in when the table shows it.
void FatMedium::mount() {
    const int table = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    m_driver = Spawn({m_fusefat, "-f", "-o", "rw+", m_image, m_root});
    const int driver = static_cast<int>(syscall(SYS_pidfd_open, m_driver, 0));
    const auto deadline = std::chrono::steady_clock::now() + kMountWait;
    std::string failure;
    while (failure.empty() && !Mounted(table, m_root)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        std::array<pollfd, 2> events{{{table, POLLPRI, 0}, {driver, POLLIN, 0}}};
        if (left.count() <= 0)
            failure = "fusefat did not mount the image in time";
        else if (poll(events.data(), events.size(), static_cast<int>(left.count())) > 0 &&
                 events[1].revents != 0 && !Mounted(table, m_root))
            failure = "fusefat could not mount the image (is FUSE usable here?)";
    }
    close(table);
    close(driver);
    if (!failure.empty()) {
        unmount();
        Fail(failure);
    }
}

void FatMedium::unmount() {
    const pid_t driver = std::exchange(m_driver, -1);
    const int status = Wait(Spawn({m_fusermount, "-u", m_root}));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Wait(Spawn({m_fusermount, "-u", "-z", m_root}));
    if (driver > 0)
        Wait(driver);
}

} // namespace platform::test
