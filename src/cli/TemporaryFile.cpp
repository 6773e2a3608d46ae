/*
 * Creates a temporary file with mkstemp and makes SIGINT, SIGTERM, SIGHUP or SIGPIPE remove it
 * before the process dies of that signal. The handler reads the path from a fixed global buffer
 * and a held flag; both are written only while these signals are blocked in the calling thread.
 * ForgetTemporaryFile clears the flag, after which a signal no longer unlinks the path.
 */
#include "cli/TemporaryFile.h"

#include <cerrno>
#include <csignal>
#include <signal.h>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace cli {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Read by the handler; written only with the signals blocked.
char g_temporary[4096];
volatile sig_atomic_t g_held = 0;

extern "C" void RemoveAndDie(int signal)
{
    if (g_held)
        unlink(g_temporary);
    // With the default action restored, raising the signal again ends the process with that
    // signal's own status.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// The handlers, once; a signal the process was started ignoring stays ignored.
void InstallHandlers()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (int s : kSignals) {
        struct sigaction old {};
        if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = RemoveAndDie;
        sigemptyset(&action.sa_mask);
        for (int other : kSignals)
            sigaddset(&action.sa_mask, other);
        sigaction(s, &action, nullptr);
    }
}

class BlockedSignals {
public:
    BlockedSignals()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int s : kSignals)
            sigaddset(&set, s);
        pthread_sigmask(SIG_BLOCK, &set, &saved_);
    }
    ~BlockedSignals() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

private:
    sigset_t saved_;
};

}  // namespace

int MakeTemporaryFile(std::string& pattern)
{
    // The buffer needs room for the path and its terminating NUL.
    if (pattern.size() >= sizeof g_temporary) {
        errno = ENAMETOOLONG;
        return -1;
    }
    InstallHandlers();
    const BlockedSignals blocked;
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) {
        std::memcpy(g_temporary, pattern.c_str(), pattern.size() + 1);
        g_held = 1;
    }
    return fd;
}

void ForgetTemporaryFile()
{
    const BlockedSignals blocked;
    g_held = 0;
}

}  // namespace cli
