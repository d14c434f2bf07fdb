#pragma once

#include "KXFoto.h"
#include "KXFotoProblems.h"

#include <QString>
#include <QStringList>

// What an unattended book proposal is built from, checked as a drop on the
// photo tab checks photos: every folder named must exist, and the photos a
// drop would refuse (no image, more pixels than are read, not decodable)
// are left out; damaged ones are taken, as a drop takes them. Nothing of it
// asks: nobody is there to answer.
class KXProposalPhotoCheck
{
public:
    explicit KXProposalPhotoCheck(const QStringList& folders);

    // Looks at the folders and probes their photos.
    void run();
    // Whether a proposal can be built: every folder is there and holds at
    // least one usable photo.
    bool canBuild() const { return myFailure.isEmpty(); }
    KXFotoList usable() const { return myUsable; }
    KXFotoProblems problems() const { return myProblems; }
    // Why no proposal is built, as one German sentence; empty when one is.
    QString failure() const { return myFailure; }
    // One German line per photo left out or taken damaged.
    QStringList reportLines() const;

private:
    QStringList myFolders;
    KXFotoList myUsable;
    KXFotoProblems myProblems;
    QString myFailure;
};
