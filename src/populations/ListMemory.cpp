/*
 * Estimates a list's peak memory from its line count and width and compares it with the free
 * memory, which comes from MemAvailable in /proc/meminfo unless a probe set through
 * SetFreeMemoryProbe answers. When the need exceeds a known free amount, ListFitsInMemory shows
 * both sizes in an error box.
 */
#include "populations/ListMemory.h"

#include <cmath>
#include <fstream>
#include <string>

#include <QString>

#include "gui/Dialogs.h"

namespace populations {
namespace {

// The list's index of lines and what the editor keeps per line besides.
constexpr double kEditorBytesPerLine = 16;
// The text is reserved a little longer than the first stretch suggests.
constexpr double kTextSlack = 1.03;

FreeMemoryProbe& Probe()
{
    static FreeMemoryProbe probe;
    return probe;
}

// MemAvailable of /proc/meminfo, in bytes.
std::uint64_t SystemFreeMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kilobytes = 0;
    std::string unit;
    while (meminfo >> key >> kilobytes >> unit) {
        if (key == "MemAvailable:")
            return kilobytes * 1024;
    }
    return 0;
}

// "850 MB", "12.4 GB".
QString Size(std::uint64_t bytes)
{
    const double megabytes = static_cast<double>(bytes) / (1024.0 * 1024.0);
    if (megabytes < 1024)
        return QString("%1 MB").arg(std::ceil(megabytes), 0, 'f', 0);
    return QString("%1 GB").arg(megabytes / 1024.0, 0, 'f', 1);
}

}  // namespace

std::uint64_t ListMemoryNeed(long long count, int lineBytes)
{
    if (count < 1)
        return 0;
    // Two copies of each line, each reserved 3% long, plus the editor's bytes per line: 41-byte
    // lines give 2 * 41 * 1.03 + 16 = 100.46 bytes, so 1000 lines need about 100460.
    const double perLine = 2 * lineBytes * kTextSlack + kEditorBytesPerLine;
    return static_cast<std::uint64_t>(std::ceil(static_cast<double>(count) * perLine));
}

std::uint64_t FreeMemory()
{
    return Probe() ? Probe()() : SystemFreeMemory();
}

FreeMemoryProbe SetFreeMemoryProbe(FreeMemoryProbe probe)
{
    FreeMemoryProbe previous = std::move(Probe());
    Probe() = std::move(probe);
    return previous;
}

bool ListFitsInMemory(long long count, int lineBytes)
{
    const std::uint64_t need = ListMemoryNeed(count, lineBytes);
    const std::uint64_t free = FreeMemory();
    // A free amount of 0 means the system did not say, and the list is allowed.
    if (free == 0 || need <= free)
        return true;
    gui::dialogs().Error(QString("A list of %1 particles needs about %2 of memory, but only %3 is free.")
                             .arg(count)
                             .arg(Size(need), Size(free)));
    return false;
}

}  // namespace populations
