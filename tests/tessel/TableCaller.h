#pragma once

#include "tessel.h"

#include <string>

// Loads libtessel the way an outside caller does and offers small helpers
// that take strings and handles back from the table.
class TableCaller {
public:
    static const libtessel_table& table();
    static void* symbolsFunction();

    // Copies and frees a string that the library returned.
    static std::string take(char* string);
    static tessel_handle list(std::initializer_list<tessel_handle> elements);
};

// Releases a handle at the end of a scope.
class HandleGuard {
public:
    explicit HandleGuard(tessel_handle handle) : handle_(handle) {}
    HandleGuard(const HandleGuard&) = delete;
    HandleGuard& operator=(const HandleGuard&) = delete;
    ~HandleGuard() { TableCaller::table().releaseHandle(handle_); }
    tessel_handle get() const { return handle_; }
    operator tessel_handle() const { return handle_; }

private:
    tessel_handle handle_;
};

// The short names every caller of the table writes: the table itself and the
// empty handle that stands for "no value".
inline const libtessel_table& t = TableCaller::table();

inline tessel_handle none()
{
    return tessel_handle{nullptr};
}
