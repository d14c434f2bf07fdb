/*
 * Turns single pieces of production data into "KEY=value" texts for the product blocks of
 * order.txt. The part methods each return a list of lines and build them through the
 * orderTxtLine() overloads, which convert numbers, colours and angles to text and end in the one
 * overload that cleans the value and drops empty ones. Numbered keys are formed by numberedKey(),
 * with showNr() deciding whether the number appears. The methods keep no state between calls; a
 * running supplement number lives with the caller and is passed in by pointer.
 */
#include "KXOrderTxtPartBuilder.h"

#include "KXArticleClassPropertyManager.h"
#include "KXEditorSettings.h"
#include "KXOrderItem.h"
#include "KXProductCoordinates.h"

namespace {
// FILE and VIDEOFILE name the first file of a part plainly, the second FILE2.
const KXOrderTxtPartBuilder::OrderTXTNumberBehaviour FIRST_FILE_PLAIN =
    KXOrderTxtPartBuilder::HideNumberBelowOne | KXOrderTxtPartBuilder::HideNumberOne;
// The flag value is 0, so neither test in showNr() hits and the number is written even when it is
// 0 or negative: "ALPAGE0".
const KXOrderTxtPartBuilder::OrderTXTNumberBehaviour ALWAYS = KXOrderTxtPartBuilder::ShowNumberAlways;

// Everything after the last dot goes, unless the dot is the first character.
QString fotoBaseName(const QString& name)
{
    // lastIndexOf() gives -1 without a dot, so the one comparison covers both names that stay
    // whole: "scan" and ".scan". "a.b.jpg" becomes "a.b".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}
}

// Works character by character: "A", TAB, "B" becomes "A B", while "A", U+0003, "B" becomes "AB".
// CR LF becomes two blanks, and NUL, which isAlwaysRemoved() does not cover, becomes one.
QString KXOrderTxtPartBuilder::cleanValue(const QString& value)
{
    QString cleaned;
    cleaned.reserve(value.size());
    for (const QChar c : value) {
        if (isAlwaysRemoved(c))
            continue;
        // The control category also holds U+007F to U+009F, so these turn into blanks as well.
        cleaned += c.category() == QChar::Other_Control ? QLatin1Char(' ') : c;
    }
    return cleaned;
}

// QString::number() ignores the locale, so the decimal separator is a point on every system.
// Trailing zeros go: 210.0 gives "210", and 1234567.0 gives "1.23457e+06".
QString KXOrderTxtPartBuilder::formatNumber(double value)
{
    return QString::number(value, 'g', 6);
}

QString KXOrderTxtPartBuilder::numberedKey(const QString& key, OrderTXTNumberBehaviour behaviour, int number)
{
    return showNr(behaviour, number) ? key + QString::number(number) : key;
}

// The two flags work independently. With both set, 0 and 1 give the plain key and 2 gives "FILE2";
// with HideNumberOne alone, 0 would still be written as "FILE0".
bool KXOrderTxtPartBuilder::showNr(OrderTXTNumberBehaviour behaviour, int number)
{
    if (number < 1 && behaviour.testFlag(HideNumberBelowOne))
        return false;
    return !(number == 1 && behaviour.testFlag(HideNumberOne));
}

// The other overloads end here, so cleaning and the rule for empty values hold for them too.
// Numbers are never empty as text, so a 0 is written as "KEY=0" and not dropped.
QString KXOrderTxtPartBuilder::orderTxtLine(const QString& key, const QString& value)
{
    const QString cleaned = cleanValue(value);
    // Tested after cleaning, so a value made up only of dropped characters counts as empty. A lone
    // TAB has become a blank by now and gives a line.
    if (cleaned.isEmpty())
        return QString();
    // Key and value are filled in by one call, so a "%1" inside a value stays as it is.
    return QStringLiteral("%1=%2").arg(key, cleaned);
}

QString KXOrderTxtPartBuilder::orderTxtLine(const QString& key, int value)
{
    return orderTxtLine(key, QString::number(value));
}

QString KXOrderTxtPartBuilder::orderTxtLine(const QString& key, long value)
{
    return orderTxtLine(key, QString::number(value));
}

QString KXOrderTxtPartBuilder::orderTxtLine(const QString& key, double value)
{
    return orderTxtLine(key, formatNumber(value));
}

QString KXOrderTxtPartBuilder::orderTxtLine(const QString& key, const QColor& value)
{
    return orderTxtLine(key, encodeColor2OrderTxt(value));
}

QString KXOrderTxtPartBuilder::orderTxtLine(const QString& key, OrderTXTNumberBehaviour behaviour, int number,
                                            const QString& value)
{
    return orderTxtLine(numberedKey(key, behaviour, number), value);
}

QString KXOrderTxtPartBuilder::orderTxtLine(const QString& key, OrderTXTNumberBehaviour behaviour, int number,
                                            int value)
{
    return orderTxtLine(numberedKey(key, behaviour, number), QString::number(value));
}

QString KXOrderTxtPartBuilder::orderTxtLine(const QString& key, OrderTXTNumberBehaviour behaviour, int number,
                                            double value)
{
    return orderTxtLine(numberedKey(key, behaviour, number), formatNumber(value));
}

// The type that degrees() returns selects the overload, and with it the number format.
QString KXOrderTxtPartBuilder::orderTxtLine(const QString& key, OrderTXTNumberBehaviour behaviour, int number,
                                            const KXAngle& value)
{
    return orderTxtLine(key, behaviour, number, value.degrees());
}

// Alpha is not written. An invalid colour reads as "0,0,0", the same as black, so callers have to
// check validity first, as fotoOrderPart() does.
QString KXOrderTxtPartBuilder::encodeColor2OrderTxt(const QColor& color)
{
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// Takes what follows the last dot, without the dot: "Mask.v2.PNG" gives "png". A name without a
// suffix gives an empty text.
QString KXOrderTxtPartBuilder::fileType(const QFileInfo& file)
{
    return file.suffix().toLower();
}

QString KXOrderTxtPartBuilder::filenameOnCD(const QFileInfo& file)
{
    return file.fileName();
}

// The request for a picture counts only while the editor setting is on as well; turning the
// setting off makes the flag 0 in both filePart() and fotoOrderPart().
bool KXOrderTxtPartBuilder::labRedEyeReduction(bool redEye)
{
    return redEye && KXEditorSettings::instance()->labRedEyeReduction();
}

// Size and position are converted by KXProductCoordinates from the plain rectangle, while the
// rotation is written apart from it in ALROT. The part number goes into every key here, so part 1
// has "ALPAGE1".
QStringList KXOrderTxtPartBuilder::positionPart(int number, int page, const KXRotatedRect& rect, int layer)
{
    const QRectF area = rect.rectF();
    return {orderTxtLine(QStringLiteral("ALPAGE"), ALWAYS, number, page),
            orderTxtLine(QStringLiteral("ALWIDTH"), ALWAYS, number, KXProductCoordinates::posWidthMM(area)),
            orderTxtLine(QStringLiteral("ALHEIGHT"), ALWAYS, number, KXProductCoordinates::posHeightMM(area)),
            orderTxtLine(QStringLiteral("ALLAYER"), ALWAYS, number, layer),
            orderTxtLine(QStringLiteral("ALPOS_X"), ALWAYS, number, KXProductCoordinates::posXMM(area)),
            orderTxtLine(QStringLiteral("ALPOS_Y"), ALWAYS, number, KXProductCoordinates::posYMM(area)),
            orderTxtLine(QStringLiteral("ALROT"), ALWAYS, number, rect.rotationCW()),
            orderTxtLine(QStringLiteral("ALFITMETHOD"), ALWAYS, number, QStringLiteral("ignoreratio"))};
}

// The folder is cut off and only the file name is written. Parts 0 and 1 both give the plain key
// "FILE", so numbering the files of a block from 0 would give two equal keys.
QStringList KXOrderTxtPartBuilder::filePart(int number, const QFileInfo& file)
{
    return {orderTxtLine(QStringLiteral("FILE"), FIRST_FILE_PLAIN, number, file.fileName())};
}

// The file key and the two flags number differently: part 1 gives "FILE=", "ALOPTIMIZE1=" and
// "ALREDEYEREDUCTION1=", part 2 has its number in all three.
QStringList KXOrderTxtPartBuilder::filePart(int number, const QFileInfo& file, bool optimize, bool redEye)
{
    return filePart(number, file)
           << orderTxtLine(QStringLiteral("ALOPTIMIZE"), ALWAYS, number, optimize ? 1 : 0)
           << orderTxtLine(QStringLiteral("ALREDEYEREDUCTION"), ALWAYS, number, labRedEyeReduction(redEye) ? 1 : 0);
}

QStringList KXOrderTxtPartBuilder::alphaFilePart(int number, const QFileInfo& mask)
{
    // A missing mask or a folder gives an empty list, not a list with an empty line, so the file
    // has to be on disk before the part is built.
    if (!mask.exists() || !mask.isFile())
        return {};
    // The suffix alone decides, in any letter case: "m.PNG" is a STENCILMASK, every other suffix
    // or none gives an ALPHAMASK. The content is not looked at.
    const QString key = fileType(mask) == QLatin1String("png") ? QStringLiteral("STENCILMASK")
                                                               : QStringLiteral("ALPHAMASK");
    return {orderTxtLine(key, ALWAYS, number, mask.fileName())};
}

// Writes the layer even when it is 0, which pdfLayerPart() does not. The PDF name goes in as
// handed over; unlike in filePart(), no folder is cut off.
QStringList KXOrderTxtPartBuilder::pdfPart(int number, int page, const QString& pdfFile, int layer)
{
    return {orderTxtLine(QStringLiteral("ALPDF"), ALWAYS, number, pdfFile),
            orderTxtLine(QStringLiteral("ALPDFPAGE"), ALWAYS, number, page),
            orderTxtLine(QStringLiteral("ALPDFLAYER"), ALWAYS, number, layer)};
}

// Puts the placement after the three lines of the shorter overload. An empty design element id
// leaves an empty string at the end, so the list has seven entries either way.
QStringList KXOrderTxtPartBuilder::pdfPart(int number, int page, const QString& pdfFile, int layer,
                                           const KXRotatedRect& rect, const QString& designElementId)
{
    const QRectF area = rect.rectF();
    return pdfPart(number, page, pdfFile, layer)
           << orderTxtLine(QStringLiteral("ALPDFPOS_X"), ALWAYS, number, KXProductCoordinates::posXMM(area))
           << orderTxtLine(QStringLiteral("ALPDFPOS_Y"), ALWAYS, number, KXProductCoordinates::posYMM(area))
           << orderTxtLine(QStringLiteral("ALPDFROT"), ALWAYS, number, rect.rotationCW())
           << orderTxtLine(QStringLiteral("ALPDFDESIGNELEMENT"), ALWAYS, number, designElementId);
}

// Optional lines are left out of the list altogether, so its length varies: layer 0 and no design
// element give two entries, both set give four. Code that reads entries by index would work for
// pdfPart() but not here.
QStringList KXOrderTxtPartBuilder::pdfLayerPart(int number, const QString& pdfFile, int page, int layer,
                                                const QString& designElementId)
{
    QStringList lines{orderTxtLine(QStringLiteral("ALPDF"), ALWAYS, number, pdfFile),
                      orderTxtLine(QStringLiteral("ALPDFPAGE"), ALWAYS, number, page)};
    if (layer != 0)
        lines << orderTxtLine(QStringLiteral("ALPDFLAYER"), ALWAYS, number, layer);
    if (!designElementId.isEmpty())
        lines << orderTxtLine(QStringLiteral("ALPDFDESIGNELEMENT"), ALWAYS, number, designElementId);
    return lines;
}

// Only the file key hides the number 1: the first video has "VIDEOFILE=" next to "VIDEOALPAGE1=".
QStringList KXOrderTxtPartBuilder::videoPart(int number, const QFileInfo& video, int page, const KXRotatedRect& rect,
                                             int layer)
{
    const QRectF area = rect.rectF();
    return {orderTxtLine(QStringLiteral("VIDEOFILE"), FIRST_FILE_PLAIN, number, video.fileName()),
            orderTxtLine(QStringLiteral("VIDEOALPAGE"), ALWAYS, number, page),
            orderTxtLine(QStringLiteral("VIDEOALWIDTH"), ALWAYS, number, KXProductCoordinates::posWidthMM(area)),
            orderTxtLine(QStringLiteral("VIDEOALLAYER"), ALWAYS, number, layer),
            orderTxtLine(QStringLiteral("VIDEOALPOS_X"), ALWAYS, number, KXProductCoordinates::posXMM(area)),
            orderTxtLine(QStringLiteral("VIDEOALPOS_Y"), ALWAYS, number, KXProductCoordinates::posYMM(area)),
            orderTxtLine(QStringLiteral("VIDEOALROT"), ALWAYS, number, rect.rotationCW())};
}

QStringList KXOrderTxtPartBuilder::backgroundPart(int number, const QString& backgroundId,
                                                  const KXAreaBackgroundAlignment& alignment, bool multiColor,
                                                  const KXMultiColorConfig& multiColorConfig,
                                                  const QString& designElementId, const KXAngle& angle)
{
    // These four entries keep their places; an empty background or design element id leaves an
    // empty string there.
    QStringList lines{orderTxtLine(QStringLiteral("ALREARID"), ALWAYS, number, backgroundId),
                      orderTxtLine(QStringLiteral("ALREARALIGN"), ALWAYS, number,
                                   QString(alignment.toOrderTxtChar())),
                      orderTxtLine(QStringLiteral("ALREARROT"), ALWAYS, number, angle),
                      orderTxtLine(QStringLiteral("ALPAGEDESIGNELEMENT"), ALWAYS, number, designElementId)};
    // Hue and fading are read only for multicolour backgrounds; otherwise the configuration passed
    // in has no effect.
    if (multiColor) {
        lines << orderTxtLine(QStringLiteral("ALREARHUE"), ALWAYS, number, multiColorConfig.hue())
              << orderTxtLine(QStringLiteral("ALREARFADING"), ALWAYS, number, multiColorConfig.fading());
    }
    return lines;
}

// The value 0 means no spot colour and gives an empty list. The value serves only for this test;
// the line itself carries the refinement type.
QStringList KXOrderTxtPartBuilder::backgroundPartSpotColor(int number, const QString& backgroundId,
                                                           const KXSpotColor& spotColor)
{
    if (spotColor.value() == 0)
        return {};
    return {orderTxtLine(QStringLiteral("ALREARSPOTID"), ALWAYS, number, backgroundId),
            orderTxtLine(QStringLiteral("ALREARSPOTCOLOR"), ALWAYS, number, spotColor.refinementType())};
}

// The file is given as a path, but only its name and its lower-case suffix are written. A file
// without a suffix leaves an empty string in the second place.
QStringList KXOrderTxtPartBuilder::spotColorPart(int number, const QString& spotColorFile, const QString& colorName,
                                                 int page, int layer)
{
    const QFileInfo file(spotColorFile);
    return {orderTxtLine(QStringLiteral("ALSPOT"), ALWAYS, number, file.fileName()),
            orderTxtLine(QStringLiteral("ALSPOTSOURCETYPE"), ALWAYS, number, fileType(file)),
            orderTxtLine(QStringLiteral("ALSPOTCOLOR"), ALWAYS, number, colorName),
            orderTxtLine(QStringLiteral("ALSPOTPAGE"), ALWAYS, number, page),
            orderTxtLine(QStringLiteral("ALSPOTLAYER"), ALWAYS, number, layer)};
}

// An empty id gives a list with one empty string, not an empty list, so a test with isEmpty() on
// the list does not show whether there is a line. designElementPart() does the same.
QStringList KXOrderTxtPartBuilder::fileDesignElementPart(int number, const QString& designElementId)
{
    return {orderTxtLine(QStringLiteral("ALFILEDESIGNELEMENT"), ALWAYS, number, designElementId)};
}

QStringList KXOrderTxtPartBuilder::designElementPart(const QString& designElementId)
{
    return {orderTxtLine(QStringLiteral("ALDESIGNELEMENT"), designElementId)};
}

QStringList KXOrderTxtPartBuilder::pageSizePart(int number, const QRect& pageRect)
{
    // QRectF takes over the width and height of the integer rectangle, so a page 210 units wide
    // stays 210, without the one unit that QRect::right() falls short.
    const QRectF page(pageRect);
    return {orderTxtLine(QStringLiteral("ALPAGEWIDTH"), ALWAYS, number, KXProductCoordinates::posWidthMM(page)),
            orderTxtLine(QStringLiteral("ALPAGEHEIGHT"), ALWAYS, number, KXProductCoordinates::posHeightMM(page))};
}

QStringList KXOrderTxtPartBuilder::albumPagePart(int maxPage, int pageNumber)
{
    return {orderTxtLine(QStringLiteral("ALMAXPAGE"), maxPage),
            orderTxtLine(QStringLiteral("ALPAGENUMBER"), pageNumber)};
}

// Each line depends on its own value: an id without an expiry gives the id line followed by an
// empty string.
QStringList KXOrderTxtPartBuilder::alContentPart(const QString& contentId, const QString& expiry)
{
    return {orderTxtLine(QStringLiteral("ALCONTENTID"), contentId),
            orderTxtLine(QStringLiteral("ALCONTENTEXPIRY"), expiry)};
}

// The key has no number, as with ALCOLOR and ALPOSITIONING below, so a second call for the same
// block would repeat it.
QStringList KXOrderTxtPartBuilder::formPart(const QString& form)
{
    return {orderTxtLine(QStringLiteral("FORM"), form)};
}

QStringList KXOrderTxtPartBuilder::alColorPart(int color)
{
    return {orderTxtLine(QStringLiteral("ALCOLOR"), color)};
}

QStringList KXOrderTxtPartBuilder::alPositioningPart(int positioning)
{
    return {orderTxtLine(QStringLiteral("ALPOSITIONING"), positioning)};
}

// Type and quantity are always listed; the form follows only for valid variants. The number is
// used as given, and the caller has to raise its counter.
QStringList KXOrderTxtPartBuilder::supplementPart(int number, const KXPriceClass& priceClass, int quantity,
                                                  const KXArticleVariants& variants)
{
    QStringList lines{orderTxtLine(QStringLiteral("SUPPLEMENTTYPE"), ALWAYS, number, priceClass.toString()),
                      orderTxtLine(QStringLiteral("SUPPLEMENTQTY"), ALWAYS, number, quantity)};
    // The variants' order form is their "key=value;key=value" text.
    if (variants.isValid())
        lines << orderTxtLine(QStringLiteral("SUPPLEMENTFORM"), ALWAYS, number, variants.toString());
    return lines;
}

QStringList KXOrderTxtPartBuilder::wallholderPart(const KXConfiguredTemplate& holder, int* supplementCounter)
{
    // Leaves before the counter is touched, so a template that is no wall holder uses up no
    // number.
    if (!holder.isWallholder())
        return {};
    // Takes the old value and then raises it: a counter at 1 gives "SUPPLEMENTTYPE1" and stands at
    // 2 afterwards. The pointer must not be null here.
    const int number = (*supplementCounter)++;
    return supplementPart(number, KXPriceClass(holder.priceClass()), 1, KXArticleVariants());
}

// Writes its lines itself instead of calling supplementPart(), so there is no SUPPLEMENTQTY line,
// and a form that is empty as text leaves an empty string in the list.
QStringList KXOrderTxtPartBuilder::canvasFramePart(const KXConfiguredTemplate& frame,
                                                   const KXArticleVariants& variants, int* supplementCounter)
{
    if (!frame.isValid())
        return {};
    KXArticleVariants form = frame.articleVariants();
    // The caller's variants join the template's own ones only for a frame; for other valid
    // templates they have no effect.
    if (frame.isFrame())
        form.insert(variants);
    // After the early return, so an invalid template leaves no gap. With the counter at 1 the
    // frame gets 1, and a wall holder after it gets 2.
    const int number = (*supplementCounter)++;
    return {orderTxtLine(QStringLiteral("SUPPLEMENTTYPE"), ALWAYS, number, KXPriceClass(frame.priceClass()).toString()),
            orderTxtLine(QStringLiteral("SUPPLEMENTFORM"), ALWAYS, number, form.toString())};
}

// The position is used without a test and must not be null. Paper and border colour are looked up
// by its article class, not stored with the photo. The keys have no number, as one call describes
// one print.
QStringList KXOrderTxtPartBuilder::fotoOrderPart(KXOrderItem* position, const QString& fotoName, const QString& taken,
                                                 bool redEye, const QFileInfo& preparedFile)
{
    const KXArticleClassPropertyManager* properties = KXArticleClassPropertyManager::instance();
    const KXFotoPaperType paperType = properties->paperType(position->articleClass());
    const QColor borderColor = properties->borderColor(position->articleClass());
    // BACKPRINT holds the last 15 characters of the base name, a blank and the taken text:
    // "holiday_beach_0001.jpg" gives "iday_beach_0001 " and then that text. Shorter names stay
    // whole. Because of the blank this line is never empty.
    QStringList lines{orderTxtLine(QStringLiteral("QTY"), int(position->amount())),
                      orderTxtLine(QStringLiteral("OPTIMIZE"), position->optimizationEnabled() ? 1 : 0),
                      orderTxtLine(QStringLiteral("REDEYEREDUCTION"), labRedEyeReduction(redEye) ? 1 : 0),
                      orderTxtLine(QStringLiteral("FILE"), preparedFile.fileName()),
                      orderTxtLine(QStringLiteral("ORGFILE"), fotoName),
                      orderTxtLine(QStringLiteral("BACKPRINT"), fotoBaseName(fotoName).right(15) + QLatin1Char(' ') + taken),
                      orderTxtLine(QStringLiteral("PAPERTYPE"), paperType.encodeForProduction())};
    // Both tests are needed: the article has to allow a border, and an invalid colour would be
    // written as "0,0,0".
    if (position->article().canHaveBorderColor() && borderColor.isValid())
        lines << orderTxtLine(QStringLiteral("BORDERCOLOR"), borderColor);
    return lines;
}
