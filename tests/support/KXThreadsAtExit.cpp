// Loaded into a program under test (LD_PRELOAD): when the program's own
// statics have been destroyed, after main returned, it writes the threads
// that are still alive to standard error as
//   "threads at exit: <count> (<name>, <name>, ...)"
// A program that ended every thread it started shows only its main thread
// here; one that left threads running may die at this very moment, as a
// thread meets what the statics left behind. Plain C library calls only:
// nothing of the program may be relied on any more.
#include <cstdio>
#include <cstring>
#include <dirent.h>

namespace {
// Run as this library is unloaded, which a preloaded library is last.
__attribute__((destructor)) void reportThreadsAtExit()
{
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return;
    int count = 0;
    char names[4096] = "";
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        ++count;
        char path[300];
        std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", entry->d_name);
        char name[64] = "?";
        if (FILE* file = std::fopen(path, "r")) {
            if (!std::fgets(name, sizeof name, file))
                std::strcpy(name, "?");
            std::fclose(file);
        }
        name[std::strcspn(name, "\n")] = '\0';
        if (count > 1)
            std::strncat(names, ", ", sizeof names - std::strlen(names) - 1);
        std::strncat(names, name, sizeof names - std::strlen(names) - 1);
    }
    closedir(tasks);
    std::fprintf(stderr, "threads at exit: %d (%s)\n", count, names);
}
}
