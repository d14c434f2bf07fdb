#pragma once

#include <QString>

// Writes and restores the cart file "shopcart.vbk".
class KXOrderSaver
{
public:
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
};
