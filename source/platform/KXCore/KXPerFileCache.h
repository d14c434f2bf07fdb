#pragma once

#include "KXFileState.h"

#include <QHash>
#include <QString>

#include <mutex>

// What was learnt from a file, per path, while the file stays as it was
// (KXFileState): a photo is probed or measured once, and again after it was
// written anew. Safe from any thread.
template <typename T>
class KXPerFileCache
{
public:
    // The value kept for the file as it is now, else computed and kept. The
    // state is taken before computing: a file changed meanwhile is looked
    // at again next time. Nothing is kept for a file that cannot be read.
    template <typename Compute>
    T valueOf(const QString& path, Compute compute)
    {
        const KXFileState state = KXFileState::of(path);
        if (state.isValid()) {
            std::lock_guard<std::mutex> lock(myMutex);
            const auto known = myValues.constFind(path);
            if (known != myValues.constEnd() && known->state == state)
                return known->value;
        }
        const T value = compute();
        if (state.isValid()) {
            std::lock_guard<std::mutex> lock(myMutex);
            myValues.insert(path, Known{state, value});
        }
        return value;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myValues.clear();
    }

private:
    struct Known
    {
        KXFileState state;
        T value;
    };
    std::mutex myMutex;
    QHash<QString, Known> myValues;
};
