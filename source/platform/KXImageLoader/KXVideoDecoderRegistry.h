#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

// The decoders open on videos for reading their frames. An open decoder
// holds its file and memory; freeResources closes them all, for instance
// before the files are moved.
class KXVideoDecoderRegistry : public QObject, public KXSingleton<KXVideoDecoderRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXVideoDecoderRegistry>;

public:
    // A decoder opened on the video; close gives back what it holds. A
    // second decoder of the same video replaces the first, which is closed.
    void registerDecoder(const QString& video, const std::function<void()>& close);
    int openDecoders() const { return myDecoders.size(); }

public slots:
    void freeResources();

private:
    KXVideoDecoderRegistry() = default;

    QHash<QString, std::function<void()>> myDecoders;
};
