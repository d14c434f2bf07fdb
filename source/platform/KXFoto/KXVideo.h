#pragma once

#include "KXFoto.h"
#include "KXVideoFrameIndex.h"
#include "KXVideoStripConfig.h"

// A video file and what the program makes of it: its frame count and
// rate, and still photos of its frames. Videos are read with the ffprobe
// and ffmpeg programs; a frame photo is a JPEG in the safe containers'
// persistent folder, with its kit (the video and the strip configuration)
// beside it, and its relations recorded: frame <- kit (1) <- video (4).
class KXVideo
{
public:
    KXVideo() = default;
    // The video of the photo: the photo itself when it is a video; with
    // followKit also the video a frame or kit photo was made from.
    static KXVideo create(const KXFoto& foto, bool followKit);

    bool isValid() const { return myFoto.isValid(); }
    KXFoto foto() const { return myFoto; }
    // Whether the video can go to the order server, which takes videos of
    // at most MAX_TRANSFER_SECONDS; a video of unknown length counts as fitting.
    bool isSuitableForTransfer() const;
    static constexpr double MAX_TRANSFER_SECONDS = 300;
    // From the file's stream information; 0 when it cannot be read.
    int frameCount() const;
    double framesPerSecond() const;
    KXVideoFrameIndex firstFrame() const { return KXVideoFrameIndex(0); }
    KXVideoFrameIndex lastFrame() const { return KXVideoFrameIndex(qMax(0, frameCount() - 1)); }

    // The frame the configuration chooses (the first for none) as a new
    // photo; invalid when it could not be extracted.
    KXFoto createFrameFoto(const KXVideoStripConfig& config) const;
    KXFoto createFrameFotoWithReferencedAreaID(const QString& areaId) const;
    // Writes one frame as a picture file of the target's suffix; false when it cannot.
    bool extractFrame(int frame, const QString& target) const;

    bool operator==(const KXVideo& other) const { return myFoto == other.myFoto; }
    bool operator!=(const KXVideo& other) const { return myFoto != other.myFoto; }

    static QString ffmpegProgram() { return QStringLiteral("ffmpeg"); }
    static QString ffprobeProgram() { return QStringLiteral("ffprobe"); }

private:
    explicit KXVideo(const KXFoto& foto) : myFoto(foto) {}
    struct StreamInfo
    {
        int frames = 0;
        double rate = 0;
    };
    StreamInfo streamInfo() const;

    KXFoto myFoto;
};
