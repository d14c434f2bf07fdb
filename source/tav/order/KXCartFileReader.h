#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

class KXArticle;
class KXCartFileContent;
class KXOrderItem;
class KXProgressDialogController;

// Reads the positions of a cart file's root element into the cart: photo
// prints ("foto") with their photo, crop type, optimisation and the paper
// and border colour of their class, projects ("printfun") from their
// project file with their preview and add-ons, each with its id and time,
// and the links of bundled projects. The cart sends no signal meanwhile.
//
// A file may have been edited, cut short or written by another program:
// each position is checked before it enters the cart. Its article must be
// in the catalogue and orderable through a known shipping group, its amount
// one the program lets the user order (0 up to KXOrderItem::MAX_AMOUNT; 0,
// also for a position without an amount, orders nothing), its photo or
// project file there and readable. A position that fails is left out and
// named with the reason.
//
// The file was read, checked and parsed beside the window, and the prints'
// photos looked at there (KXCartFileContent); the positions enter the cart
// here, one by one, while the window keeps answering and the progress
// offers to give the restore up: what was read until then stays, the rest
// is left out. Time and work are linear in the positions: a position is
// set up without announcing each of its values to its order, which takes
// the positions in once at the end.
class KXCartFileReader
{
public:
    enum Result {
        Complete,
        // Another version of the file, or one of a newer program: nothing read.
        Ignored,
        // Some positions could not be read; the others are in the cart.
        Incomplete
    };

    // A position not taken into the cart: what it was and why, in German.
    struct LeftOut
    {
        QString position;
        QString reason;
    };

    // The content outlives the reader; the progress is open, with the
    // position count as its steps.
    KXCartFileReader(const KXCartFileContent& content, KXProgressDialogController* progress);
    Result read();
    // Whether the user gave the restore up (the rest is in leftOut()).
    bool wasCancelled() const { return myCancelled; }
    // The positions left out by read(), in the file's order.
    QList<LeftOut> leftOut() const { return myLeftOut; }
private:
    // False for a position whose article is unknown.
    bool readPosition(const QDomElement& element);
    QString readFoto(const KXArticle& article, const QDomElement& element, unsigned amount);
    QString readPrintFun(const KXArticle& article, const QDomElement& element, unsigned amount);
    void readClassProperties(const QDomElement& element, const KXArticle& article) const;
    static void readIdAndTime(KXOrderItem* position, const QDomElement& element);
    void relinkBundledProjects() const;

    const KXCartFileContent& myContent;
    KXProgressDialogController* myProgress;
    QDomElement myRoot;
    bool myCancelled = false;
    // Own project id -> the bundled partner's project id.
    QMap<QString, QString> myBundles;
    QList<LeftOut> myLeftOut;
};
