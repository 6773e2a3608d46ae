// The picture reader: converts one metafile read from standard input with
// the foreign parsers and writes the result to standard output. The program
// runs it as a separate process under a time and memory limit, so a parser
// that crashes, runs away or leaks costs nothing but this process.
//
//   picture-reader emf              SVG text of an enhanced metafile
//   picture-reader wmf <w> <h>      a Windows metafile played at w x h
//   picture-reader wmf-fit <side>   played at its own size fitted in side x side
//
// A Windows metafile's output starts with four little-endian 32-bit numbers
// (own width and height, played width and height), then the ARGB pixels.
// On failure the exit status is 1 and standard error holds the reason.
#include "picture/PictureError.h"
#include "picturereader/Convert.h"

#include <QtEndian>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// The largest bitmap played, on a side.
constexpr int kMaxSide = 4096;

void LimitResources()
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const rlimit cpu{10, 12};
    setrlimit(RLIMIT_CPU, &cpu);
#ifndef SV_SANITIZED
    // AddressSanitizer reserves terabytes of address space at start; the
    // sanitized build is held to a resident size by its own option instead.
    const rlimit memory{rlim_t(1) << 30, rlim_t(1) << 30};
    setrlimit(RLIMIT_AS, &memory);
#endif
}

QByteArray ReadInput()
{
    std::string all((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    return QByteArray(all.data(), qsizetype(all.size()));
}

void Write(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

QByteArray Header(const picture::PlayedMetafile& played)
{
    QByteArray header(16, '\0');
    const int values[] = {played.ownSize.width(), played.ownSize.height(), played.size.width(), played.size.height()};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint32>(quint32(values[i]), header.data() + 4 * i);
    return header;
}

int Convert(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "emf" && argc == 2) {
        Write(picture::EnhancedMetafileToSvg(ReadInput()));
        return 0;
    }
    QSize size;
    int maxSide = kMaxSide;
    if (mode == "wmf" && argc == 4)
        size = QSize(std::atoi(argv[2]), std::atoi(argv[3]));
    else if (mode == "wmf-fit" && argc == 3)
        maxSide = std::max(1, std::min(kMaxSide, std::atoi(argv[2])));
    else {
        std::fputs("usage: picture-reader emf | wmf <width> <height> | wmf-fit <side>\n", stderr);
        return 2;
    }
    const picture::PlayedMetafile played = picture::PlayMetafile(ReadInput(), size, maxSide);
    Write(Header(played));
    Write(played.pixels);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    LimitResources();
    int status = 1;
    try {
        status = Convert(argc, argv);
    } catch (const picture::PictureError& e) {
        std::fputs(e.what(), stderr);
    } catch (const std::bad_alloc&) {
        std::fputs("the picture needs too much memory", stderr);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // Straight out: what the parsers leave behind dies with the process.
    _exit(status);
}
