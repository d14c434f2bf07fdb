#pragma once

#include "KXAlreadyImportedFoto.h"
#include "KXFoto.h"
#include "KXSingleton.h"

#include <QFileInfo>
#include <QSet>

#include <mutex>

// The photos imported so far, kept in "importedFiles.xml" in the data
// folder: root "fotos", one empty "foto" per photo with the attributes
// "name", "epoch" and (since sizes are kept) "size". Read once when the
// registry is first used, rewritten whole (QSaveFile) after every change.
// A file that is there but does not parse is kept aside as
// "importedFiles.xml.bad", ".bad1", ... and never overwritten. Read and
// written as a stream: years of imports need no node per entry.
class KXAlreadyImportedFotosRegistry : public KXSingleton<KXAlreadyImportedFotosRegistry>
{
    friend class KXSingleton<KXAlreadyImportedFotosRegistry>;

public:
    void registerFotos(const KXFotoList& photos);
    void unregisterFotos(const KXFotoList& photos);
    // A photo without a capture time (epoch 0) is only known again by an
    // entry of the same size: name alone would hide every "DSC_0001.JPG".
    bool contains(const KXFoto& photo) const;
    int count() const;
    QFileInfo saveLocation() const;
    bool loadImportedFotos();
    bool saveImportedFotos() const;

private:
    KXAlreadyImportedFotosRegistry();
    bool keepCorruptFileAside(const QString& path) const;

    // A standard mutex rather than QMutex: the thread sanitizer sees its
    // locking, so the copy tests can check this registry too.
    mutable std::mutex myMutex;
    // Each identity once, with the file size it was registered with.
    QSet<KXAlreadyImportedFoto> myFotos;
};
