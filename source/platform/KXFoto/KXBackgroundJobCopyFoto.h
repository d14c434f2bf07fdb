#pragma once

#include "KXBackgroundJob.h"
#include "KXFoto.h"

// Copies a photo's file to the target photo's file in the background. The
// copy is written under a temporary name and takes the target's name only
// once it is complete, so a reader never sees a part of it. The target's
// manifestation status (KXFotoStatusRegistry) is "being made" from the
// moment the job is made and ends as made or failed. A photo is never
// copied onto itself.
class KXBackgroundJobCopyFoto : public KXBackgroundJob
{
public:
    KXBackgroundJobCopyFoto(const KXFoto& source, const KXFoto& target);

    KXBackgroundJob* clone() const override { return new KXBackgroundJobCopyFoto(*this); }
    KXResourceIDSet resources() const override;
    // false when the source could not be read or the copy not written.
    bool doStuff() const override;
    bool operator==(const KXBackgroundJob& other) const override;
    int hash() const override { return 7; }

    KXFoto source() const { return mySource; }
    KXFoto target() const { return myTarget; }

private:
    bool copy() const;

    KXFoto mySource;
    KXFoto myTarget;
};
