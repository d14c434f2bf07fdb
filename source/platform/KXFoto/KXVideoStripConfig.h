#pragma once

#include "KXVideoFrameIndex.h"

#include <QMetaType>
#include <QString>

// How a video is shown as a still in a photo area (a film strip): the
// frame chosen, and the area ID of the QR-code area that stands for the
// video in print (empty while the strip has none). A null configuration
// means that nothing was chosen yet.
class KXVideoStripConfig
{
public:
    KXVideoStripConfig() = default;
    static KXVideoStripConfig null() { return KXVideoStripConfig(); }
    explicit KXVideoStripConfig(const KXVideoFrameIndex& frame, const QString& refAreaID = QString())
        : myFrame(frame), myRefAreaID(refAreaID) {}

    bool isNull() const { return !myFrame.isValid() && myRefAreaID.isEmpty(); }
    KXVideoFrameIndex frame() const { return myFrame; }
    void setFrame(const KXVideoFrameIndex& frame) { myFrame = frame; }
    QString refAreaID() const { return myRefAreaID; }
    void setRefAreaID(const QString& id) { myRefAreaID = id; }

    // The stored form "frame=<n>;ref=<id>", read back by fromString; an
    // unreadable text gives the null configuration.
    QString toString() const;
    static KXVideoStripConfig fromString(const QString& text);

    bool operator==(const KXVideoStripConfig& other) const
    {
        return myFrame == other.myFrame && myRefAreaID == other.myRefAreaID;
    }
    bool operator!=(const KXVideoStripConfig& other) const { return !(*this == other); }

private:
    KXVideoFrameIndex myFrame;
    QString myRefAreaID;
};
Q_DECLARE_METATYPE(KXVideoStripConfig)
