#pragma once
// The test process's memory as /proc/self/status reports it, in kB.
#include <fstream>
#include <string>

namespace testmemory {

// The value of a "Name:   1234 kB" line ("VmRSS", "VmHWM"); 0 without it.
inline long long StatusKb(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name + ":", 0) == 0)
            return std::stoll(line.substr(name.size() + 1));
    return 0;
}

// Resident now, and the most the process has been resident so far.
inline long long ResidentKb() { return StatusKb("VmRSS"); }
inline long long PeakResidentKb() { return StatusKb("VmHWM"); }

}  // namespace testmemory
