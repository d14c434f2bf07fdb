#pragma once

#include "tessel.h"

#include <QVector>

#include <atomic>

// Holds the handles that calls of the photo-selection library return
// within one scope and releases each exactly once when the scope ends, so
// that no caller of ours can forget one. The count of handles held by all
// scopes at a time lets a test see that none is left behind.
class KXTesselScope
{
public:
    KXTesselScope();
    ~KXTesselScope();
    KXTesselScope(const KXTesselScope&) = delete;
    KXTesselScope& operator=(const KXTesselScope&) = delete;

    // The library's table.
    const libtessel_table& t() const { return myTable; }
    // Keeps a returned handle (an absent one is kept as absent) and gives it back.
    tessel_handle hold(tessel_handle handle);
    // A returned string as text; the string is released at once.
    QString text(char* string);
    // A new mutable list of the library.
    tessel_handle newList();
    void append(tessel_handle list, tessel_handle element);
    int size(tessel_handle list);
    // An element of a list the library returned; held by this scope.
    tessel_handle at(tessel_handle list, int index);

    // Handles held by all scopes of the process now.
    static int liveHandles() { return theLive.load(); }
    // The table the scopes made from now on call; null for the library's
    // own. A test puts in a copy that counts what passes its entries.
    static void useTable(const libtessel_table* table);

private:
    const libtessel_table& myTable;
    QVector<tessel_handle> myHeld;
    tessel_handle myLists{nullptr};
    tessel_handle myMutableLists{nullptr};
    static std::atomic<int> theLive;
    static std::atomic<const libtessel_table*> theTable;
};
