#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QFileInfo>
#include <QString>

// Writes and restores the cart file "shopcart.vbk" in the cart folder:
//   <shopcart version="2.0" programversion="..">
//     <foto count=".." articleid=".."/>      (photo prints)
//     <printfun count=".." articleid=".."/>  (designed products)
//   </shopcart>
class KXOrderSaver
{
public:
    static QString cartFile();
    // Writes the whole cart; false when the file could not be written.
    static bool saveAll();
    // The cart file's content as the cart is now (GUI thread), and writing
    // such content (any thread).
    static QByteArray cartContent();
    static bool writeCart(const QByteArray& content);
    // Restores the cart of the last run and shows it (mode 4).
    static void restoreRecentOrder();
    // At program end: keep the cart for the next start, or empty it and
    // remove its files (unless restoring it failed in this run).
    static void cleanup(bool save);
    static bool restoreFailed() { return myRestoreFailed; }

    // Element and attribute names of the cart file.
    static const QString STR_VERSION;
    static const QString STR_PROGRAMVERSION;
    static const QString STR_COUNT;
    static const QString STR_FOTO;
    static const QString STR_PATH;
    static const QString STR_CROPTYPE;
    static const QString STR_OPTIMIZE;
    static const QString STR_SAVEFILE;
    static const QString STR_PRODUCTNAME;
    static const QString STR_ICONFILE;
    static const QString STR_PRINTFUN;
    static const QString STR_VERSION20;
    static const QString STR_SHOPCART;
    static const QString STR_ORDERITEM_ID;
    static const QString STR_DATETIME;
    static const QString STR_BUNDLED_PROJECT_ID;

private:
    static bool readPositions(const QDomElement& root);
    // Removes a file of a cart position when it lies in the cart's or the
    // photo order's folder.
    static void removeOwnFile(const QFileInfo& file);
    static bool myRestoreFailed;
};
