#include "KXOrderSaver.h"

const QString KXOrderSaver::STR_VERSION = QStringLiteral("version");
const QString KXOrderSaver::STR_PROGRAMVERSION = QStringLiteral("programversion");
const QString KXOrderSaver::STR_COUNT = QStringLiteral("count");
const QString KXOrderSaver::STR_FOTO = QStringLiteral("foto");
const QString KXOrderSaver::STR_PATH = QStringLiteral("path");
const QString KXOrderSaver::STR_CROPTYPE = QStringLiteral("croptype");
const QString KXOrderSaver::STR_OPTIMIZE = QStringLiteral("optimize");
const QString KXOrderSaver::STR_SAVEFILE = QStringLiteral("savefile");
const QString KXOrderSaver::STR_PRODUCTNAME = QStringLiteral("productname");
const QString KXOrderSaver::STR_ICONFILE = QStringLiteral("iconFile");
const QString KXOrderSaver::STR_PRINTFUN = QStringLiteral("printfun");
const QString KXOrderSaver::STR_VERSION20 = QStringLiteral("2.0");
const QString KXOrderSaver::STR_SHOPCART = QStringLiteral("shopcart");
const QString KXOrderSaver::STR_ORDERITEM_ID = QStringLiteral("orderitemid");
const QString KXOrderSaver::STR_DATETIME = QStringLiteral("datetimeadded");
const QString KXOrderSaver::STR_BUNDLED_PROJECT_ID = QStringLiteral("bundledProjectId");
