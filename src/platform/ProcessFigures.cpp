/*
 * Takes both figures from /proc/self afresh on each call and joins them into one line of text.
 */
#include "platform/ProcessFigures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>

long ResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    // The kernel's lines are short; a longer one is not the field wanted.
    char line[256];
    // Stays -1 if no line matches.
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            // strtol skips the blanks and stops at the unit: "VmRSS:   5124 kB" gives 5124.
            kib = std::strtol(line + 6, nullptr, 10);
            break;
        }
    std::fclose(status);
    return kib;
}

int ThreadCount() {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    // One entry per thread, named by its id; the test drops "." and "..".
    while (const dirent* entry = readdir(tasks))
        if (entry->d_name[0] != '.')
            ++count;
    closedir(tasks);
    return count;
}

std::string FirstFrameLine() {
    char line[96];
    std::snprintf(line, sizeof line, "first-frame rss-kib=%ld threads=%d", ResidentKiB(),
                  ThreadCount());
    return line;
}
