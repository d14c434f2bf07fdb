/*
 * libtessel: photo-selection library. Its only interface is libtessel_symbols(),
 * which returns a constant table of 548 function pointers; tessel_entries.h
 * lists them in order with their shapes.
 *
 * Rules every entry shares:
 * - Objects cross as tessel_handle (one pointer; NULL pointer = absent). A
 *   returned handle holds one reference: release it exactly once with
 *   releaseHandle (entry 0). Handles given as arguments are borrowed.
 *   Every handle is checked: one whose object's handles were all released,
 *   one released once too often, or a pointer the library never returned
 *   is an "InvalidHandleError", reported like a NULL or wrong-class handle.
 *   Handles held at the same time on one object are the same value, and a
 *   single object's handle is the same value on every request.
 * - Strings are NUL-terminated UTF-8 both ways; malformed input sequences
 *   become U+FFFD. A returned string is the caller's: free it with
 *   releaseString (entry 1). NULL stands for an absent string.
 * - Booleans are one byte; only the lowest bit of an argument counts.
 * - Objects built by constructors are immutable and may be shared between
 *   threads; builders, boxed values, geohashes and new lists belong to the
 *   thread that created them.
 * - Errors: the table has no error channel. Every check of the library is a
 *   limit the caller must respect; a call that breaks one prints
 *   "<kind>: <message>" on stderr and aborts the process.
 */
#ifndef TESSEL_H
#define TESSEL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct tessel_handle {
    void* object;
} tessel_handle;

typedef const struct tessel_type_record* tessel_type;
typedef uint8_t tessel_bool;
typedef uint16_t tessel_char;

#define TESSEL_ENTRY_COUNT 548

/* Index of every entry, e.g. TESSEL_INDEX_MediaId_new == 208. */
enum tessel_entry_index {
#define TESSEL_ENTRY(index, state, name, result, params) TESSEL_INDEX_##name = index,
#include "tessel_entries.h"
#undef TESSEL_ENTRY
};

/* The table as the library lays it out: one function pointer per entry. */
typedef struct libtessel_table {
#define TESSEL_ENTRY(index, state, name, result, params) result(*name) params;
#include "tessel_entries.h"
#undef TESSEL_ENTRY
} libtessel_table;

/* Returns the same constant table on every call; allocates nothing. */
__attribute__((visibility("default"))) const libtessel_table* libtessel_symbols(void);

#ifdef __cplusplus
}
#endif

#endif
