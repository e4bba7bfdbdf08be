/*
 * Reads time and memory from the system and prints each reading as a line for the parent process.
 */
#include "Meter.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <unistd.h>

namespace Quillby::Meter {
namespace {

double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

double WallMilliseconds()
{
    return Milliseconds(CLOCK_MONOTONIC);
}

double WorkMilliseconds()
{
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMebibytes()
{
    long mappedPages = 0;
    long residentPages = 0;
    // Both fields count pages: 25600 resident pages of 4096 bytes make 100 MiB.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Record(const char* row, double value, const QString& what)
{
    // A tab or line break in `what` would spoil the three fields that the parent expects.
    std::printf("%s\t%.4f\t%s\n", row, value, qUtf8Printable(what));
}

} // namespace Quillby::Meter
