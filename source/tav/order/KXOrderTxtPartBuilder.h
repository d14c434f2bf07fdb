#pragma once

#include "KXAngle.h"
#include "KXAreaBackgroundAlignment.h"
#include "KXArticleVariants.h"
#include "KXConfiguredTemplate.h"
#include "KXMultiColorConfig.h"
#include "KXPriceClass.h"
#include "KXRotatedRect.h"
#include "KXSpotColor.h"

#include <QColor>
#include <QFileInfo>
#include <QFlags>
#include <QRect>
#include <QString>
#include <QStringList>

class KXOrderItem;

// The vocabulary of the production lines of order.txt: static builders
// that turn one piece of production data into "KEY=value" lines (without
// line ends). Many keys carry a part number right after the key ("ALPAGE3").
// A line whose value is empty is an empty string; a part keeps it in its
// place. Doubles are written with six significant digits ("12.3457",
// "1e-05"), colours as "r,g,b". Control characters in a value become a
// blank, U+0001 to U+0008 are dropped, so a value never breaks its line.
class KXOrderTxtPartBuilder
{
public:
    // When the part number is left out of a key.
    enum OrderTXTNumberBehaviourFlag {
        ShowNumberAlways = 0,
        HideNumberBelowOne = 1,
        HideNumberOne = 2,
    };
    Q_DECLARE_FLAGS(OrderTXTNumberBehaviour, OrderTXTNumberBehaviourFlag)

    static QString orderTxtLine(const QString& key, const QString& value);
    static QString orderTxtLine(const QString& key, int value);
    static QString orderTxtLine(const QString& key, long value);
    static QString orderTxtLine(const QString& key, double value);
    static QString orderTxtLine(const QString& key, const QColor& value);
    static QString orderTxtLine(const QString& key, OrderTXTNumberBehaviour behaviour, int number, const QString& value);
    static QString orderTxtLine(const QString& key, OrderTXTNumberBehaviour behaviour, int number, int value);
    static QString orderTxtLine(const QString& key, OrderTXTNumberBehaviour behaviour, int number, double value);
    static QString orderTxtLine(const QString& key, OrderTXTNumberBehaviour behaviour, int number, const KXAngle& value);
    static QString encodeColor2OrderTxt(const QColor& color);
    static bool showNr(OrderTXTNumberBehaviour behaviour, int number);
    static QString fileType(const QFileInfo& file);
    static QString filenameOnCD(const QFileInfo& file);
    // A value as it may stand in a line (see the class comment).
    static QString cleanValue(const QString& value);
    // U+0001 to U+0008: removed from values and from the whole text alike.
    static bool isAlwaysRemoved(QChar c) { return c.unicode() >= 0x01 && c.unicode() <= 0x08; }

    static QStringList positionPart(int number, int page, const KXRotatedRect& rect, int layer);
    static QStringList filePart(int number, const QFileInfo& file);
    static QStringList filePart(int number, const QFileInfo& file, bool optimize, bool redEye);
    static QStringList alphaFilePart(int number, const QFileInfo& mask);
    static QStringList pdfPart(int number, int page, const QString& pdfFile, int layer);
    static QStringList pdfPart(int number, int page, const QString& pdfFile, int layer, const KXRotatedRect& rect,
                               const QString& designElementId);
    static QStringList pdfLayerPart(int number, const QString& pdfFile, int page, int layer,
                                    const QString& designElementId);
    static QStringList videoPart(int number, const QFileInfo& video, int page, const KXRotatedRect& rect, int layer);
    static QStringList backgroundPart(int number, const QString& backgroundId,
                                      const KXAreaBackgroundAlignment& alignment, bool multiColor,
                                      const KXMultiColorConfig& multiColorConfig, const QString& designElementId,
                                      const KXAngle& angle);
    static QStringList backgroundPartSpotColor(int number, const QString& backgroundId, const KXSpotColor& spotColor);
    static QStringList spotColorPart(int number, const QString& spotColorFile, const QString& colorName, int page,
                                     int layer);
    static QStringList fileDesignElementPart(int number, const QString& designElementId);
    static QStringList designElementPart(const QString& designElementId);
    static QStringList pageSizePart(int number, const QRect& pageRect);
    static QStringList albumPagePart(int maxPage, int pageNumber);
    static QStringList alContentPart(const QString& contentId, const QString& expiry);
    static QStringList formPart(const QString& form);
    static QStringList alColorPart(int color);
    static QStringList alPositioningPart(int positioning);
    static QStringList supplementPart(int number, const KXPriceClass& priceClass, int quantity,
                                      const KXArticleVariants& variants);
    // Wall holders and canvas frames share the caller's supplement counter:
    // each takes the counter's value as its number and then raises it, so
    // supplements are numbered from the counter's start without repeating.
    // A canvas frame does not raise the counter before it takes its number:
    // with the counter at 1 it would be numbered 2 and leave the counter at
    // 2, and a wall holder after it would be numbered 2 as well - two
    // supplements SUPPLEMENTTYPE2 in one block.
    static QStringList wallholderPart(const KXConfiguredTemplate& holder, int* supplementCounter);
    static QStringList canvasFramePart(const KXConfiguredTemplate& frame, const KXArticleVariants& variants,
                                       int* supplementCounter);
    // The lines of one photo print: amount, optimisation, red-eye request,
    // files, back print, paper and (where the article has one) border colour.
    static QStringList fotoOrderPart(KXOrderItem* position, const QString& fotoName, const QString& taken, bool redEye,
                                     const QFileInfo& preparedFile);

private:
    static QString formatNumber(double value);
    static QString numberedKey(const QString& key, OrderTXTNumberBehaviour behaviour, int number);
    static bool labRedEyeReduction(bool redEye);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KXOrderTxtPartBuilder::OrderTXTNumberBehaviour)
