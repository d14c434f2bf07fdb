#pragma once

// The number of a frame within a video, counted from 0; the default stands
// for no frame (a still photo, or the whole video).
class KXVideoFrameIndex
{
public:
    KXVideoFrameIndex() = default;
    explicit KXVideoFrameIndex(int index) : myIndex(index) {}
    bool isValid() const { return myIndex >= 0; }
    int value() const { return myIndex; }
    bool operator==(const KXVideoFrameIndex& other) const { return myIndex == other.myIndex; }
    bool operator!=(const KXVideoFrameIndex& other) const { return myIndex != other.myIndex; }
    bool operator<(const KXVideoFrameIndex& other) const { return myIndex < other.myIndex; }
    bool operator>=(const KXVideoFrameIndex& other) const { return myIndex >= other.myIndex; }

private:
    int myIndex = -1;
};
