/*
 * Collects library handles in the order they arrive and releases them in reverse on destruction,
 * with one atomic count shared by all scopes. The list methods work through two helper handles
 * fetched on construction.
 */
#include "KXTesselScope.h"

std::atomic<int> KXTesselScope::theLive{0};
std::atomic<const libtessel_table*> KXTesselScope::theTable{nullptr};

// Existing scopes keep a reference to their table, so a table must outlive the scopes made with
// it.
void KXTesselScope::useTable(const libtessel_table* table)
{
    theTable = table;
}

KXTesselScope::KXTesselScope() : myTable(theTable ? *theTable.load() : *libtessel_symbols())
{
    myLists = hold(myTable.ListUtils_instance());
    myMutableLists = hold(myTable.MutableListUtils_instance());
}

KXTesselScope::~KXTesselScope()
{
    // Later handles may rest on earlier ones: released in reverse.
    for (int i = myHeld.size() - 1; i >= 0; --i) {
        myTable.releaseHandle(myHeld.at(i));
        --theLive;
    }
}

tessel_handle KXTesselScope::hold(tessel_handle handle)
{
    // Null handles are neither stored nor counted, so none is released.
    if (handle.object) {
        myHeld << handle;
        ++theLive;
    }
    return handle;
}

QString KXTesselScope::text(char* string)
{
    if (!string)
        return QString();
    // The text must be copied before the library's string is released.
    const QString result = QString::fromUtf8(string);
    myTable.releaseString(string);
    return result;
}

tessel_handle KXTesselScope::newList()
{
    return hold(myTable.MutableListUtils_create(myMutableLists));
}

void KXTesselScope::append(tessel_handle list, tessel_handle element)
{
    myTable.MutableListUtils_add(myMutableLists, list, element);
}

int KXTesselScope::size(tessel_handle list)
{
    return myTable.ListUtils_size(myLists, list);
}

tessel_handle KXTesselScope::at(tessel_handle list, int index)
{
    // Each call adds a handle that stays until the scope ends, so long loops accumulate them.
    return hold(myTable.ListUtils_get(myLists, list, index));
}
