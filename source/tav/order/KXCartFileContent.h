#pragma once

#include "KXCartFileCheck.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QSet>
#include <QString>

#include <atomic>

// The cart file read, checked and parsed, before any position enters the
// cart: the part of a restore that may run on any thread (the reading of
// the file, its bounds, the parser, the look at every print's photo), so
// that the window answers meanwhile. A file beyond the bounds is not
// parsed, and one beyond the size bound not even read.
class KXCartFileContent
{
public:
    KXCartFileContent() = default;

    // Once *stop turns true the reading ends with the verdict Cancelled.
    static KXCartFileContent read(const QString& path, const std::atomic<bool>* stop = nullptr);
    static KXCartFileContent cancelledReading();

    bool exists() const { return myExists; }
    KXCartFileCheck::Verdict verdict() const { return myVerdict; }
    bool isCancelled() const { return myVerdict == KXCartFileCheck::Cancelled; }
    // Null when the file is refused or no XML.
    QDomElement root() const { return myDocument.documentElement(); }
    // What the position check says of a print's photo, for each photo the
    // file names (each looked at once); null for a path it did not look at.
    QString photoProblem(const QString& path) const { return myPhotoProblems.value(path); }
    bool photoChecked(const QString& path) const { return myPhotoProblems.contains(path); }
    // The files a cart file set aside may still need: those its positions
    // name and whatever lies in the cart's own folders now (all of them,
    // for a file that was not read).
    QSet<QString> filesToKeep() const { return myFilesToKeep; }

private:
    void checkPhotos(const std::atomic<bool>* stop);
    void collectFilesToKeep();

    bool myExists = false;
    KXCartFileCheck::Verdict myVerdict = KXCartFileCheck::Acceptable;
    QDomDocument myDocument;
    QHash<QString, QString> myPhotoProblems;
    QSet<QString> myFilesToKeep;
};
