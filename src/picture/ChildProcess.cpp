/*
 * Starts a program with posix_spawn in a process group of its own, with standard input on a socket
 * pair and output and error on pipes. One poll loop then drives all three streams until both
 * outputs end, a limit is hit or the deadline passes. Fd and Child tie the descriptors and the
 * process to scope, so each return closes what was opened, and a child not yet reaped is killed
 * and reaped. Input is sent as the child accepts it, output accumulates up to maxOutput, and the
 * error stream keeps only its tail.
 */
#include "picture/ChildProcess.h"

#include <QDeadlineTimer>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace picture {
namespace {

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int* out() { return &fd_; }
    bool open() const { return fd_ >= 0; }
    void Close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// The C strings of a list, ending with a null pointer, alive with the list.
class CStrings {
public:
    // The pointers come from this object's own copy of the list, so they stay valid while it
    // lives. The trailing null pointer ends the array, as posix_spawn requires for argv and the
    // environment.
    explicit CStrings(const QList<QByteArray>& strings) : strings_(strings)
    {
        for (QByteArray& s : strings_)
            pointers_.push_back(s.data());
        pointers_.push_back(nullptr);
    }
    char* const* get() { return pointers_.data(); }

private:
    QList<QByteArray> strings_;
    std::vector<char*> pointers_;
};

void SetNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Reads what is there; false at the end of the stream or an error.
bool ReadSome(int fd, QByteArray& into)
{
    // Returns after the first read that yields bytes, so one call takes at most 64 KiB and the
    // loop checks its limits between reads. EAGAIN means nothing is there yet and keeps the stream
    // open; end of stream or any other error gives false.
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, n);
            return true;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && errno == EAGAIN;
    }
}

void KeepTail(ChildRun& run, qint64 tail)
{
    // Drops the oldest bytes: with a tail of 4096 and 5000 bytes held, the first 904 are removed
    // and errorCut is set.
    if (run.errorTail.size() > tail) {
        run.errorTail.remove(0, run.errorTail.size() - tail);
        run.errorCut = true;
    }
}

class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child()
    {
        if (pid_ > 0)
            Kill();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Signals the whole process group, which the child leads because it was spawned with process
    // group 0, then reaps without WNOHANG.
    void Kill()
    {
        ::kill(-pid_, SIGKILL);
        Reap(0);
    }
    // Waits for the end until the deadline; false when it has not ended.
    bool WaitUntil(const QDeadlineTimer& deadline)
    {
        for (;;) {
            if (Reap(WNOHANG))
                return true;
            if (deadline.hasExpired())
                return false;
            ::usleep(2000);
        }
    }
    int status() const { return status_; }

private:
    bool Reap(int options)
    {
        pid_t done;
        do
            done = ::waitpid(pid_, &status_, options);
        while (done < 0 && errno == EINTR);
        // With WNOHANG a result of 0 means the child is still running. Any other result counts as
        // ended and clears pid_, so the destructor kills nothing.
        if (done == 0)
            return false;
        pid_ = -1;
        return true;
    }

    pid_t pid_;
    int status_ = 0;
};

}  // namespace

ChildRun RunChild(const QString& program, const QStringList& args, const QStringList& environment,
                  const QByteArray& input, const ChildLimits& limits)
{
    ChildRun run;
    const QDeadlineTimer deadline(limits.timeoutMs);

    // Standard input is a socket, so writing to a reader that has stopped
    // reading gives an error instead of SIGPIPE.
    int in[2];
    int out[2];
    int err[2];
    // A return before the spawn leaves end at FailedToStart. O_CLOEXEC keeps these descriptors out
    // of the child except where dup2 places them on 0, 1 and 2.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0)
        return run;
    Fd inOurs(in[0]), inChild(in[1]);
    if (::pipe2(out, O_CLOEXEC) != 0)
        return run;
    Fd outOurs(out[0]), outChild(out[1]);
    if (::pipe2(err, O_CLOEXEC) != 0)
        return run;
    Fd errOurs(err[0]), errChild(err[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inChild.get(), 0);
    posix_spawn_file_actions_adddup2(&actions, outChild.get(), 1);
    posix_spawn_file_actions_adddup2(&actions, errChild.get(), 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);

    QList<QByteArray> argv{QFile::encodeName(program)};
    for (const QString& arg : args)
        argv << arg.toLocal8Bit();
    QList<QByteArray> envp;
    for (const QString& entry : environment)
        envp << entry.toLocal8Bit();
    CStrings argvC(argv), envpC(envp);
    pid_t pid = -1;
    const QByteArray path = argv.front();
    const int spawned = ::posix_spawn(&pid, path.constData(), &actions, &attributes, argvC.get(), envpC.get());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return run;
    Child child(pid);
    // These ends must close, or the output pipes could never report end of stream while this
    // process holds their write ends.
    inChild.Close();
    outChild.Close();
    errChild.Close();
    for (int fd : {inOurs.get(), outOurs.get(), errOurs.get()})
        SetNonBlocking(fd);

    qint64 written = 0;
    if (input.isEmpty())
        inOurs.Close();
    // Standard input does not keep the loop alive: once output and error close, the loop ends even
    // if input is left unsent.
    while (outOurs.open() || errOurs.open()) {
        if (deadline.hasExpired()) {
            child.Kill();
            run.end = ChildRun::End::TimedOut;
            return run;
        }
        pollfd fds[3];
        nfds_t count = 0;
        Fd* const streams[] = {&inOurs, &outOurs, &errOurs};
        for (int i = 0; i < 3; ++i)
            if (streams[i]->open())
                fds[count++] = pollfd{streams[i]->get(), short(i == 0 ? POLLOUT : POLLIN), 0};
        // The timeout is clamped to 1 to 100 ms, so the deadline is checked at least every 100 ms.
        const int ready = ::poll(fds, count, int(std::clamp<qint64>(deadline.remainingTime(), 1, 100)));
        if (ready < 0 && errno != EINTR)
            break;
        for (nfds_t i = 0; i < count; ++i) {
            if (fds[i].revents == 0)
                continue;
            if (fds[i].fd == inOurs.get()) {
                // MSG_NOSIGNAL keeps a closed reader from raising SIGPIPE. A partial send advances
                // written, and input closes on a hard error or once everything is sent.
                const ssize_t n = ::send(inOurs.get(), input.constData() + written, size_t(input.size() - written),
                                         MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n > 0)
                    written += n;
                if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size())
                    inOurs.Close();
            } else if (fds[i].fd == outOurs.get()) {
                if (!ReadSome(outOurs.get(), run.output))
                    outOurs.Close();
                // Checked after each read, so output can pass maxOutput by up to one 64 KiB read
                // before the child is killed.
                if (run.output.size() > limits.maxOutput) {
                    child.Kill();
                    run.end = ChildRun::End::TooMuchOutput;
                    return run;
                }
            } else if (fds[i].fd == errOurs.get()) {
                if (!ReadSome(errOurs.get(), run.errorTail))
                    errOurs.Close();
                KeepTail(run, limits.errorTail);
            }
        }
    }
    // Closes input still open when the child closed its outputs first, so a child still reading
    // sees end of input while it is waited for.
    inOurs.Close();
    if (!child.WaitUntil(deadline)) {
        child.Kill();
        run.end = ChildRun::End::TimedOut;
        return run;
    }
    const int status = child.status();
    if (WIFSIGNALED(status)) {
        run.end = ChildRun::End::Crashed;
    } else {
        run.end = ChildRun::End::Exited;
        run.exitCode = WEXITSTATUS(status);
    }
    return run;
}

}  // namespace picture
