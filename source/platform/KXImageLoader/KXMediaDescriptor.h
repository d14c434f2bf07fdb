#pragma once

#include "KXVideoFrameIndex.h"

#include <QFileInfo>
#include <QUrl>

// A media file, and for a video optionally one of its frames.
class KXMediaDescriptor
{
public:
    KXMediaDescriptor() = default;
    KXMediaDescriptor(const QFileInfo& file, const KXVideoFrameIndex& frame) : myFile(file), myFrame(frame) {}
    KXMediaDescriptor(const QUrl& url, const KXVideoFrameIndex& frame) : myFile(url.toLocalFile()), myFrame(frame) {}
    QFileInfo fileInfo() const { return myFile; }
    KXVideoFrameIndex frame() const { return myFrame; }

private:
    QFileInfo myFile;
    KXVideoFrameIndex myFrame;
};
