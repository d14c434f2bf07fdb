#pragma once

#include <QString>
#include <QtGlobal>

// A part of a library kept in a module of its own (a lib<Name>.so beside
// it), loaded with its first use and kept until the program ends: a run that
// never needs the part loads neither the module nor the libraries it links,
// which keeps the program's start short.
class KXLoadableModule
{
public:
    // The module's file in the folder of the library that holds `anchor`
    // (the address of anything defined there), else in the program's folder.
    // Empty, with a warning naming the folders and what is missing without
    // the module (`withoutIt`), when neither folder holds it.
    static QString find(const QString& fileName, const void* anchor, const char* withoutIt);

    // The symbol of the module at `path`, which stays loaded; nullptr, with
    // a warning naming the file, when it cannot be loaded or lacks the symbol.
    // Safe from any thread.
    static QFunctionPointer resolve(const QString& path, const char* symbol);

    // Both in one: the symbol of the module found as find() finds it.
    static QFunctionPointer resolve(const QString& fileName, const void* anchor, const char* symbol,
                                    const char* withoutIt);

    // The same, as the function type the module's header declares; the
    // first form for a module whose path find() gave, so that a module with
    // several functions is searched for (and missed) once.
    template <typename Function>
    static Function function(const QString& path, const char* symbol)
    {
        return reinterpret_cast<Function>(resolve(path, symbol));
    }
    template <typename Function>
    static Function function(const QString& fileName, const void* anchor, const char* symbol, const char* withoutIt)
    {
        return reinterpret_cast<Function>(resolve(fileName, anchor, symbol, withoutIt));
    }
};
