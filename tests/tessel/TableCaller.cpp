/*
 * Loads the library at run time, fetches its function table through one exported symbol, and wraps
 * table calls for the tests. Both the library handle and the table are obtained once, on first
 * use.
 */
#include "TableCaller.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

using SymbolsFunction = const libtessel_table* (*)();

void* library()
{
    // RTLD_NOW makes unresolved functions fail here rather than at a later call. The handle is
    // never closed, so table pointers stay valid.
    static void* const handle = [] {
        void* loaded = dlopen(TESSEL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!loaded) {
            std::fprintf(stderr, "cannot load %s: %s\n", TESSEL_LIBRARY_PATH, dlerror());
            std::abort();
        }
        return loaded;
    }();
    return handle;
}

} // namespace

void* TableCaller::symbolsFunction()
{
    return dlsym(library(), "libtessel_symbols");
}

const libtessel_table& TableCaller::table()
{
    static const libtessel_table* const table = reinterpret_cast<SymbolsFunction>(symbolsFunction())();
    return *table;
}

std::string TableCaller::take(char* string)
{
    // The copy must come before the release; null yields a visible marker.
    std::string copy = string ? string : "<null>";
    table().releaseString(string);
    return copy;
}

tessel_handle TableCaller::list(std::initializer_list<tessel_handle> elements)
{
    const libtessel_table& t = table();
    HandleGuard utils(t.MutableListUtils_instance());
    tessel_handle list = t.MutableListUtils_create(utils);
    for (tessel_handle element : elements)
        t.MutableListUtils_add(utils, list, element);
    return list;
}
