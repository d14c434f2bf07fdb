#pragma once

#include <QReadWriteLock>

// Process-wide object of a class, created on first use and never destroyed.
// Looked up under the read lock, created under the write lock, then set up
// with setupInstance(). While the creating thread runs the constructor and
// setupInstance() it already holds the write lock, so its own calls of
// instance() return the object without locking again. The object is known
// only once its constructor has returned: a constructor must not ask for its
// own instance (setupInstance() may).
template <class T>
class KXSingleton
{
public:
    static T* instance()
    {
        if (creatingThread())
            return object();
        {
            QReadLocker readLocker(&lock());
            if (object())
                return object();
        }
        QWriteLocker writeLocker(&lock());
        if (!object()) {
            creatingThread() = true;
            T* created = new T();
            object() = created;
            static_cast<KXSingleton<T>*>(created)->setupInstance();
            creatingThread() = false;
        }
        return object();
    }

    static bool exists()
    {
        if (creatingThread())
            return object() != nullptr;
        QReadLocker readLocker(&lock());
        return object() != nullptr;
    }

    // Only for the few registries that must go before the process ends,
    // and as the reset seam of the tests.
    static void deleteInstance()
    {
        if (creatingThread())
            return;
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
        static QReadWriteLock theLock;
        return theLock;
    }
    static bool& creatingThread()
    {
        static thread_local bool creating = false;
        return creating;
    }
    static T*& object()
    {
        static T* theObject = nullptr;
        return theObject;
    }
};
