#pragma once

#include "KXProjectFileCheck.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

#include <atomic>

// A project file read and checked, its product not built yet. The root
// element comes without its double pages; each double page is parsed from
// its own bytes when it is asked for and let go once read, so the document
// of a big product never stands whole in memory (a document takes some
// forty times the bytes of its file). A file whose double pages cannot be
// told apart (an encoding other than UTF-8) keeps them in its root.
class KXProjectFileContent
{
public:
    KXProjectFileContent() = default;

    // Reads and checks the file; runs on any thread. Once *stop turns true
    // the reading ends with the verdict Cancelled.
    static KXProjectFileContent read(const QString& path, const std::atomic<bool>* stop = nullptr);
    // A reading the user gave up before it ended.
    static KXProjectFileContent cancelledReading();

    // Whether there was a file to read.
    bool exists() const { return myExists; }
    KXProjectFileCheck::Verdict verdict() const { return myVerdict; }
    bool isCancelled() const { return myVerdict == KXProjectFileCheck::Cancelled; }
    // Null when the file is missing, refused or no XML.
    QDomElement root() const { return myRoot.documentElement(); }
    // The double pages that are not in root().
    int doublePageCount() const { return myDoublePages.size(); }
    QDomElement doublePage(int index) const;
    // The same in two steps, the parsing on any thread: the double page's
    // text (with the file's declaration), and its element.
    QByteArray doublePageText(int index) const;
    static QDomElement parseDoublePage(const QByteArray& text);

private:
    bool myExists = false;
    KXProjectFileCheck::Verdict myVerdict = KXProjectFileCheck::Acceptable;
    QDomDocument myRoot;
    QByteArray myContent;
    // Put before each double page: it names the file's encoding.
    QByteArray myDeclaration;
    QVector<KXXmlBoundsScan::Range> myDoublePages;
};
