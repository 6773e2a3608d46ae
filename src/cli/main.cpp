// settle: the settling-velocity computations from the shell.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <unistd.h>

#include "cli/Settle.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    int status = 1;
    try {
        status = cli::RunSettle({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "settle: out of memory\n";
        return 1;
    }
    // What is still buffered (a help text, say) must reach its destination
    // too: a full disk is an error, not a success.
    // A write that failed already left its reason in errno; a command that
    // failed by it has said so.
    if (!std::cout && status != 0)
        return status;
    if (std::cout)
        errno = 0;
    std::cout.flush();
    if (!std::cout || close(STDOUT_FILENO) != 0) {
        if (status != 0 && errno == 0)
            return status;
        std::cerr << "settle: standard output: " << std::strerror(errno != 0 ? errno : EIO) << "\n";
        return 1;
    }
    return status;
}
