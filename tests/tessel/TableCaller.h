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
