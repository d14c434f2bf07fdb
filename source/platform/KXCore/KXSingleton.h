#pragma once

#include <QReadWriteLock>

// Process-wide object of a class, created on first use and never destroyed.
// The lock is recursive so that setupInstance() may itself reach other
// singletons (or this one) without dead-locking.
template <class T>
class KXSingleton
{
public:
    static T* instance()
    {
        {
            QReadLocker readLocker(&lock());
            if (object())
                return object();
        }
        QWriteLocker writeLocker(&lock());
        if (!object()) {
            T* created = new T();
            object() = created;
            static_cast<KXSingleton<T>*>(created)->setupInstance();
        }
        return object();
    }

    static bool exists()
    {
        QReadLocker readLocker(&lock());
        return object() != nullptr;
    }

    // Only for the few registries that must go before the process ends,
    // and as the reset seam of the tests.
    static void deleteInstance()
    {
        QWriteLocker writeLocker(&lock());
        T* old = object();
        object() = nullptr;
        delete old;
    }

protected:
    KXSingleton() = default;
    virtual ~KXSingleton() = default;
    virtual void setupInstance() {}

private:
    static QReadWriteLock& lock()
    {
        static QReadWriteLock theLock(QReadWriteLock::Recursive);
        return theLock;
    }
    static T*& object()
    {
        static T* theObject = nullptr;
        return theObject;
    }
};
