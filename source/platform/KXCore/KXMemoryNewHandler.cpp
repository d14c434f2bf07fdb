/*
 * Prints a message at the first failed allocation and uninstalls itself. operator new tries again
 * after the handler returns, and with no handler left a second failure throws std::bad_alloc;
 * isInstalled() is false from then on.
 */
#include "KXMemoryNewHandler.h"

#include <cstdio>
#include <new>

namespace {
void outOfMemory()
{
    std::fputs("tav: out of memory\n", stderr);
    std::set_new_handler(nullptr);
}
}

void KXMemoryNewHandler::setNewHandler()
{
    std::set_new_handler(&outOfMemory);
}

bool KXMemoryNewHandler::isInstalled()
{
    return std::get_new_handler() == &outOfMemory;
}
