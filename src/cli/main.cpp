// settle: the settling-velocity computations from the shell.
#include <iostream>

#include "cli/Settle.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    return cli::RunSettle({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
