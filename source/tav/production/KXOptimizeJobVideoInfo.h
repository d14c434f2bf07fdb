#pragma once

#include <QFileInfo>

// The prepared video that the jobs of all areas showing the same video
// share: converted or copied once, into one file, and split once.
class KXOptimizeJobVideoInfo
{
public:
    KXOptimizeJobVideoInfo() { myTempFile.setCaching(false); }

    bool isValid() const { return myTempFile.exists(); }
    void setTempFileInfo(const QFileInfo& file)
    {
        myTempFile = file;
        myTempFile.setCaching(false);
    }
    QFileInfo tempFileInfo() const { return myTempFile; }
    void increaseVideoSplits() { ++myVideoSplits; }
    int countVideoSplits() const { return myVideoSplits; }

private:
    QFileInfo myTempFile;
    int myVideoSplits = 0;
};
