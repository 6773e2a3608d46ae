// Prints the picture reader the program at this executable's place would
// run, for the test that runs it from inside and outside the build tree.
#include "picture/ReaderProcess.h"

#include <cstdio>

int main()
{
    std::puts(picture::ReaderProgram().toLocal8Bit().constData());
}
