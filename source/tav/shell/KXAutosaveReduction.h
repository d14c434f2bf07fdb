#pragma once

#include "KXProjectFileCheck.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDomDocument>
#include <QSet>
#include <QString>
#include <QStringList>

// What the autosave leaves out of the copy of a product beyond the bounds
// of project files, so that the rest is still protected against a crash:
// only the parts that make a product that large, its GPS tracks and its
// texts, each whole. Those the last copy did not hold (new or changed
// since) go first, the largest first, then the others the same way, until
// the copy keeps within the bounds. A product of too many double pages or
// elements leaves out its last double pages, as many as it takes: a copy
// of all the rest is worth more after a crash than none.
class KXAutosaveReduction
{
    Q_DECLARE_TR_FUNCTIONS(KXAutosaveReduction)

public:
    // The tracks and texts of the document, by what they hold: a part
    // changed since gets another key.
    static QSet<QString> partsOf(const QDomDocument& document);
    // The same of a project file, read as a stream (empty when it cannot
    // be read): what the product held when it was opened or saved last.
    static QSet<QString> partsOfFile(const QString& path);
    // Whether leaving parts out can help a copy refused for this.
    static bool canHelp(KXProjectFileCheck::Verdict verdict);

    // The text of the document without the parts it leaves out, within the
    // bounds; null when leaving out double pages, tracks and texts does
    // not bring it within them. text and verdict are those of the whole document, held
    // is partsOf() of the last copy. The document is as it was afterwards.
    // leftOut names the parts left out, in German, for the user.
    static QByteArray within(QDomDocument& document, const QByteArray& text, KXProjectFileCheck::Verdict verdict,
                             const QSet<QString>& held, QStringList* leftOut, QSet<QString>* parts);
};
