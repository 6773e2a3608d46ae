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

// settle reading a pipe that stays open: what it wrote to standard output
// and standard error, its exit status, and whether it ended before the pipe
// was closed. The pipe is closed once expected has come out, or, waiting for
// the end, once settle has ended.
struct PipeRun {
    std::string out, err;
    int status = -1;
    bool endedOnItsOwn = false;
};

std::string ReadAll(int fd)
{
    std::string text;
    char chunk[256];
    for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(n));
    return text;
}

// Runs settle on a pipe kept open: writes input, reads until the expected
// output came (or to the end when waitForTheEnd), then writes later (which
// must fit in the pipe) and reads to the end, at most 10 s without output.
PipeRun RunOnOpenPipe(const std::vector<std::string>& args, const std::string& input, const std::string& expected,
                      bool waitForTheEnd, const std::string& later = "")
{
    int in[2], out[2], err[2];
    EXPECT_EQ(pipe(in) | pipe(out) | pipe(err), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        std::vector<char*> argv{const_cast<char*>("settle")};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(SETTLE_PROGRAM, argv.data());
        _exit(127);
    }
    for (const int fd : {in[0], out[1], err[1]})
        close(fd);
    EXPECT_EQ(write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    PipeRun run;
    pollfd ready{out[0], POLLIN, 0};
    while ((waitForTheEnd || run.out.size() < expected.size()) && poll(&ready, 1, 10000) == 1) {
        char chunk[256];
        const ssize_t n = read(out[0], chunk, sizeof chunk);
        if (n <= 0) {
            run.endedOnItsOwn = true;
            break;
        }
        run.out.append(chunk, static_cast<std::size_t>(n));
    }
    if (!later.empty())
        EXPECT_EQ(write(in[1], later.data(), later.size()), static_cast<ssize_t>(later.size()));
    close(in[1]);
    ssize_t n = 1;
    while (n > 0 && poll(&ready, 1, 10000) == 1) {
        char chunk[4096];
        n = read(out[0], chunk, sizeof chunk);
        if (n > 0)
            run.out.append(chunk, static_cast<std::size_t>(n));
    }
    if (n > 0)
        kill(child, SIGKILL);  // hung: no output and no end for 10 s
    run.err = ReadAll(err[0]);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A slow producer's rows come out as they are computed, before its input
// ends, on one thread or several; a refused row stops the run there at once.
TEST(SettleFiles, RowsOfASlowPipeComeOutAtOnce)
{
    // Rows enough for blocks computed on worker threads before the pipe waits.
    const std::size_t headerEnd = kOutput.find('\n') + 1;
    std::string input = kInput, output = kOutput;
    for (int i = 1; i < 5000; ++i) {
        input += kInput.substr(kInput.find('\n') + 1);
        output += kOutput.substr(headerEnd);
    }
    const struct {
        const char* threads;
        std::string input;
        std::string out;
        std::string err;
        int status;
    } cases[] = {
        {"1", kInput, kOutput, "", 0},
        {"4", kInput, kOutput, "", 0},
        {"1", kInput + "x\n", kOutput,
         "settle: <stdin>:3:1: 'x' is not a valid floating point value\n"
         "settle: stopped at line 3; 1 row before it written to standard output\n",
         1},
        {"4", kInput + "x\n", kOutput,
         "settle: <stdin>:3:1: 'x' is not a valid floating point value\n"
         "settle: stopped at line 3; 1 row before it written to standard output\n",
         1},
        {"4", input, output, "", 0},
        {"4", input + "x\n", output,
         "settle: <stdin>:5002:1: 'x' is not a valid floating point value\n"
         "settle: stopped at line 5002; 5000 rows before it written to standard output\n",
         1},
    };
    for (const auto& c : cases) {
        const PipeRun run = RunOnOpenPipe({"velocity", "--digits", "2", "--threads", c.threads}, c.input, c.out,
                                          c.status != 0);
        const std::string name = std::string(c.threads) + " threads, " + std::to_string(c.input.size()) + " bytes";
        EXPECT_TRUE(run.out == c.out) << name;
        EXPECT_EQ(run.err, c.err) << name;
        EXPECT_EQ(run.status, c.status) << name;
        // A run stopped by a row does not wait for the rest of its input.
        EXPECT_EQ(run.endedOnItsOwn, c.status != 0) << name;
    }
}

// A producer that pauses after its first rows, then sends more than a block:
// the first rows were computed while the reader waited, and the workers
// started afterwards still take every block that follows.
TEST(SettleFiles, RowsAfterAPauseStillReachTheWorkers)
{
    std::string later, output = kOutput;
    for (int i = 0; i < 3000; ++i) {
        later += "1\n";
        output += kOutput.substr(kOutput.find('\n') + 1);
    }
    for (const char* threads : {"1", "4"}) {
        const PipeRun run = RunOnOpenPipe({"velocity", "--digits", "2", "--threads", threads}, kInput, kOutput,
                                          false, later);
        EXPECT_TRUE(run.out == output) << threads << " threads: " << run.out.size() << " bytes";
        EXPECT_EQ(run.err, "") << threads << " threads";
        EXPECT_EQ(run.status, 0) << threads << " threads";
    }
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
