#pragma once

#include "KXCartPhotoCopies.h"
#include "KXOrderItemList.h"
#include "KXShippingGroupId.h"
#include "KXSingleton.h"

#include <QByteArray>
#include <QDomElement>
#include <QFileInfo>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

class KXArticleClass;
class KXOrderItem;

// Keeps the cart across runs in "shopcart.vbk" in the cart folder (the form
// is in KXCartFileNames.h). Photo prints are saved with a copy of their
// photo in the photo-order folder (KXCartPhotoCopies); projects by their
// project file and preview, which the cart folder holds already.
//
// The file follows the cart: a save writes it whole, and a cart without
// saved positions (transmitted groups are not saved) has none. A file that
// was not read completely is never overwritten nor deleted: it is moved to
// "shopcart.vbk.unread-yyyyMMddhhmmss", and the files it names stay when
// the cart's files are removed. One that cannot be read at all (beyond the
// bounds of KXCartFileCheck, damaged), whose positions were partly left
// out or whose restore the user gave up, is moved at once on reading, and
// the user is told why and where it lies; one of another version or a
// newer program before the first write or removal. The file is read and
// parsed beside the window (KXCartFileContent), its positions taken in
// with the progress "Warenkorb wiederherstellen" and its "Abbrechen".
class KXOrderSaver : public QObject, public KXSingleton<KXOrderSaver>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderSaver>;

public:
    // The cart file's content at one moment; no bytes: the cart saves no
    // position, and the file goes.
    struct Content
    {
        QByteArray bytes;
        quint64 generation = 0;
    };

    static QString cartFile();
    QFileInfo saveFile() const { return QFileInfo(cartFile()); }
    // The root attribute of the class's paper type and border colour:
    // "papertype-<class name>" ("papertype" alone for no class).
    static QString paperTypeKey(const KXArticleClass& articleClass);
    static QString borderColorKey(const KXArticleClass& articleClass);

    // The cart as it is now, GUI thread; schedules the photo copies.
    Content cartContent();
    // Writes the content through a temporary file (or removes the file for
    // no bytes); content older than what was written last is dropped. Any
    // thread. False when the file could not be written or removed. The
    // crash point, when given, is reached with the new file written but not
    // yet in place, or before the file is removed (KXCrashPoint).
    bool writeCart(const Content& content, const QString& crashPoint = QString());
    // At quit: keep the cart for the next start, or remove it and its files.
    void cleanup(bool keepCart);
    bool restoreFailed() const { return myRestoreFailed; }
    // Where the last file not read completely was moved; empty while none was.
    QString unreadFile() const;

public slots:
    bool saveAll();
    // Restores the cart of the file and shows the cart (mode 4).
    void restoreRecentOrder();
    // Empties the cart and removes its own files.
    void removeAll();
    // After the cart page changed positions: the file follows; an empty cart
    // leaves it alone (the cart's own watch removes it with the last position).
    void updateOrder();
    // After an order: the transmitted positions of these groups leave the
    // cart, and their own files (project copies, previews, photo copies)
    // go with them unless a remaining position still uses them.
    void removeTransmitted(const KXShippingGroupIdList& ids);
    // Positions an order holds while their group stays (part of it was not
    // ordered): they leave the cart with their own files.
    void removeOrdered(const KXOrderItemList& positions);

private:
    KXOrderSaver() = default;
    void setupInstance() override;
    // Follows the cart object (tests make new ones).
    void watchCart();
    void cartContentChanged();
    // The file was not read completely: it is set aside before the next
    // write, and the files it may name are kept.
    void markUnread(const QSet<QString>& named);
    // Under myFileMutex: false while an unread file could not be moved.
    bool setAsideUnreadFile();
    // Sets an unread file aside now; where its bytes lie afterwards.
    QString setAsideNow();
    QDomElement fotoElement(QDomDocument& document, QDomElement& root, const KXOrderItem& position);
    QDomElement printFunElement(QDomElement& root, const KXOrderItem& position) const;
    QStringList ownFiles() const;
    // The files the positions name, and the photo copies made for them in this run.
    static QStringList filesOf(const KXOrderItemList& positions);
    QStringList copiesOf(const KXOrderItemList& positions) const;
    // Removes those of the files that no position of the cart uses any more.
    void removeUnused(const QStringList& files) const;
    // Removes those of the files that lie in the cart's folders, but never
    // the cart file itself nor a protected file.
    void removeOwnFiles(const QStringList& paths) const;
    bool isProtected(const QString& file) const;

    bool myRestoreFailed = false;
    KXCartPhotoCopies myCopies;
    QObject* myWatchedCart = nullptr;
    bool myCartHadPositions = false;
    quint64 myNextGeneration = 1;

    mutable QMutex myFileMutex;
    quint64 myWrittenGeneration = 0;
    bool myUnreadPending = false;
    QString myUnreadFile;
    // Files named by a cart file that was not read completely.
    QSet<QString> myProtectedFiles;
};
