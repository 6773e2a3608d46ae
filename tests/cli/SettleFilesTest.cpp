// The real settle program and the files it writes: what stands at the
// output's path (a symbolic link, a FIFO, a device, a read-only file, a file
// with other hard links) keeps its kind, mode and links; write errors and
// signals leave no temporary file and end with the usual status.
#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const std::string kInput = "diameter_mm\n1\n";
const std::string kOutput =
    "diameter_mm,velocity_m_s,sieve_diameter_mm,volume_mm3,mass_mg,water_in_range\n1,0.15,1.4,0.52,1.3,1\n";

struct Ended {
    int status = -1;  // the exit status, or 128 + the signal
    std::string err;
};

// A fresh folder for one test.
std::string Folder(const std::string& name)
{
    const std::string path = ::testing::TempDir() + "settle-files-" + name;
    std::system(("rm -rf '" + path + "' && mkdir -p '" + path + "'").c_str());
    return path;
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Runs settle by the shell: args as one shell text, input on its standard input.
Ended RunSettle(const std::string& args, const std::string& input = kInput, const std::string& shellTail = "",
                const std::string& shellHead = "")
{
    // Named by the process: ctest runs the tests side by side.
    const std::string files = ::testing::TempDir() + "settle-files-" + std::to_string(getpid());
    Write(files + ".in", input);
    const std::string command =
        shellHead + "'" SETTLE_PROGRAM "' " + args + " < '" + files + ".in' 2> '" + files + ".err'" + shellTail;
    const int status = std::system(command.c_str());
    Ended ended;
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ended.err = Read(files + ".err");
    return ended;
}

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    while (const dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.')
            names.push_back(entry->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SettleFiles, SymbolicLinkIsFollowedAndStaysALink)
{
    const std::string folder = Folder("link");
    Write(folder + "/target.csv", "old\n");
    ASSERT_EQ(symlink("target.csv", (folder + "/link.csv").c_str()), 0);
    ASSERT_EQ(symlink("new.csv", (folder + "/dangling.csv").c_str()), 0);
    for (const char* name : {"link.csv", "dangling.csv"}) {
        const Ended ended = RunSettle("velocity --digits 2 -o '" + folder + "/" + name + "'");
        EXPECT_EQ(ended.status, 0) << ended.err;
        struct stat status {};
        ASSERT_EQ(lstat((folder + "/" + name).c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode)) << name;
    }
    EXPECT_EQ(Read(folder + "/target.csv"), kOutput);
    EXPECT_EQ(Read(folder + "/new.csv"), kOutput);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"dangling.csv", "link.csv", "new.csv", "target.csv"}));
}

TEST(SettleFiles, ModeAndHardLinksAreKept)
{
    const std::string folder = Folder("mode");
    Write(folder + "/out.csv", "old\n");
    chmod((folder + "/out.csv").c_str(), 0640);
    ASSERT_EQ(link((folder + "/out.csv").c_str(), (folder + "/other.csv").c_str()), 0);
    const Ended ended = RunSettle("velocity --digits 2 --output='" + folder + "/out.csv'");
    EXPECT_EQ(ended.status, 0) << ended.err;
    struct stat status {};
    ASSERT_EQ(stat((folder + "/out.csv").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(status.st_nlink, 2u);
    EXPECT_EQ(Read(folder + "/other.csv"), kOutput);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"other.csv", "out.csv"}));
}

TEST(SettleFiles, ReadOnlyFileOrFolderIsRefusedWithTheReason)
{
    const std::string folder = Folder("readonly");
    Write(folder + "/locked.csv", "old\n");
    chmod((folder + "/locked.csv").c_str(), 0444);
    mkdir((folder + "/shut").c_str(), 0555);
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {folder + "/locked.csv", "settle: " + folder + "/locked.csv: the file is read-only\n"},
        {folder + "/shut/new.csv", "settle: " + folder + "/shut/new.csv: the folder " + folder + "/shut is read-only\n"},
        {folder, "settle: " + folder + ": Is a directory\n"},
    };
    for (const auto& c : cases) {
        const Ended ended = RunSettle("velocity -o '" + c.name + "'");
        EXPECT_EQ(ended.status, 1);
        EXPECT_EQ(ended.err, c.message);
    }
    EXPECT_EQ(Read(folder + "/locked.csv"), "old\n");
    EXPECT_EQ(Names(folder + "/shut"), std::vector<std::string>{});
}

// A FIFO, /dev/stdout and a process's pipe are written as they are.
TEST(SettleFiles, FifoAndStandardOutputAreWrittenDirectly)
{
    const std::string folder = Folder("fifo");
    const std::string fifo = folder + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string got;
    std::thread reader([&] { got = Read(fifo); });
    const Ended ended = RunSettle("velocity --digits 2 -o '" + fifo + "'");
    reader.join();
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(got, kOutput);
    struct stat status {};
    ASSERT_EQ(lstat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(Names(folder), std::vector<std::string>{"pipe"});

    for (const char* name : {"/dev/stdout", "-"}) {
        const Ended out = RunSettle(std::string("velocity --digits 2 -o ") + name, kInput, " > '" + folder + "/seen'");
        EXPECT_EQ(out.status, 0) << out.err;
        EXPECT_EQ(Read(folder + "/seen"), kOutput) << name;
    }
}

TEST(SettleFiles, FullDeviceIsAnErrorWithItsReason)
{
    const struct {
        std::string args;
        std::string tail;
        std::string message;
    } cases[] = {
        {"velocity -o /dev/full", "", "settle: /dev/full: No space left on device\n"},
        {"velocity", " > /dev/full", "settle: standard output: No space left on device\n"},
        {"--help", " > /dev/full", "settle: standard output: No space left on device\n"},
        {"velocity --help", " > /dev/full", "settle: standard output: No space left on device\n"},
    };
    for (const auto& c : cases) {
        const Ended ended = RunSettle(c.args, kInput, c.tail);
        EXPECT_EQ(ended.status, 1) << c.args;
        EXPECT_EQ(ended.err, c.message) << c.args;
    }
    struct stat status {};
    ASSERT_EQ(stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// A slow producer's rows come out as they are computed, before its input ends.
TEST(SettleFiles, RowsOfASlowPipeComeOutAtOnce)
{
    int input[2], output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(input[0], 0);
        dup2(output[1], 1);
        close(input[1]);
        close(output[0]);
        execl(SETTLE_PROGRAM, "settle", "velocity", "--digits", "2", nullptr);
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    ASSERT_EQ(write(input[1], kInput.data(), kInput.size()), static_cast<ssize_t>(kInput.size()));
    // The input stays open: the row must arrive all the same.
    std::string got;
    pollfd ready{output[0], POLLIN, 0};
    while (got.size() < kOutput.size() && poll(&ready, 1, 10000) == 1) {
        char chunk[256];
        const ssize_t n = read(output[0], chunk, sizeof chunk);
        if (n <= 0)
            break;
        got.append(chunk, static_cast<std::size_t>(n));
    }
    EXPECT_EQ(got, kOutput);
    close(input[1]);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Memory running out is an error like any other, not an abort. (The
// sanitizers' shadow memory does not fit under such a limit.)
TEST(SettleFiles, MemoryRunningOutIsAnError)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "no address space limit under AddressSanitizer";
#endif
    const Ended ended =
        RunSettle("velocity", "diameter_mm\n\"" + std::string(15 << 20, 'x') + "\"\n", "", "ulimit -v 40000; ");
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.err, "settle: out of memory\n");
}

// A run ended by a signal while its output waits in a temporary file
// removes that file and dies of the same signal.
TEST(SettleFiles, SignalsLeaveNoTemporaryFile)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        const std::string folder = Folder("signal");
        Write(folder + "/out.csv", "old\n");
        int input[2];
        ASSERT_EQ(pipe(input), 0);
        const pid_t child = fork();
        if (child == 0) {
            dup2(input[0], 0);
            close(input[1]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            execl(SETTLE_PROGRAM, "settle", "velocity", "-o", (folder + "/out.csv").c_str(), nullptr);
            _exit(127);
        }
        close(input[0]);
        const std::string rows = "diameter_mm\n1\n2\n";
        ASSERT_EQ(write(input[1], rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
        // The temporary file appears when the output is opened.
        for (int tries = 0; tries < 500 && Names(folder).size() < 2; ++tries)
            usleep(10000);
        ASSERT_EQ(Names(folder).size(), 2u) << "no temporary file";
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        close(input[1]);
        ASSERT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(Names(folder), std::vector<std::string>{"out.csv"}) << signal;
        EXPECT_EQ(Read(folder + "/out.csv"), "old\n");
    }
}

}  // namespace
