// The vocabulary of parts that production jobs describe their files with
// in order requests.
#include "KXOptimizeJob.h"

#include "KXArticleVariants.h"
#include "KXConfiguredTemplate.h"
#include "KXEditorSettings.h"
#include "KXPage.h"
#include "KXPriceClass.h"
#include "KXProductCoordinates.h"
#include "KXRotatedRect.h"
#include "KXXMLBuilder.h"

#include <QDebug>

namespace {
// Jig types of supplements (frames, wall holders and their kin).
constexpr int SUPPLEMENT_JIG_TYPES = 0x380;
constexpr int COVER_LAYER_TYPE = 8;
}

// The part takes the current id and leaves the next one in the counter: with 7 on entry the part
// gets 7 and the caller holds 8. The counter must not be null. Level 0 is a real level and is
// written; a negative level means the part has none.
QDomElement KXOptimizeJob::buildPartElement(QDomElement& parent, int* orderPartId, const QString& type, KXPage* page,
                                            int positionZ) const
{
    QDomElement part = KXXMLBuilder::buildDomElement(parent, QStringLiteral("part"));
    part.setAttribute(QStringLiteral("order_part_id"), (*orderPartId)++);
    part.setAttribute(QStringLiteral("type"), type);
    if (positionZ >= 0)
        part.setAttribute(QStringLiteral("position_z"), positionZ);
    if (page)
        part.setAttribute(QStringLiteral("position_page"), page->productionPageNumber());
    return part;
}

QString KXOptimizeJob::xtciFilename(const QFileInfo& file) const
{
    // On a CD the bare name is written, which does not depend on the folder the files were
    // prepared in; otherwise the full path is needed to find the file.
    return currentKXInputSourceIsCD() ? file.fileName() : file.absoluteFilePath();
}

void KXOptimizeJob::declareXtciFile(QDomElement& part, const QFileInfo& file) const
{
    // The caller's file info may still hold the state from before the file was written, so a copy
    // is refreshed to get the true size. A missing file is declared with size 0.
    QFileInfo current(file);
    current.refresh();
    part.setAttribute(QStringLiteral("filename"), xtciFilename(current));
    part.setAttribute(QStringLiteral("filesize"), current.exists() ? current.size() : 0);
}

void KXOptimizeJob::declareXtciBitmapFile(QDomElement& part, const QFileInfo& file, bool optimize,
                                          bool redEyeReduction) const
{
    declareXtciFile(part, file);
    part.setAttribute(QStringLiteral("optimize"), optimize ? 1 : 0);
    // The lab is asked to reduce red eyes only if both the caller and the editor setting want it.
    // The attribute is written in either case, as 1 or 0.
    const bool labReduces = redEyeReduction && KXEditorSettings::instance()->labRedEyeReduction();
    part.setAttribute(QStringLiteral("red_eye_reduction"), labReduces ? 1 : 0);
}

void KXOptimizeJob::declareXtciPosition(QDomElement& part, const KXRotatedRect& rect, bool withSize) const
{
    const QRectF area = rect.rectF();
    // Without a size, only position and rotation are written and the fit method is left out too,
    // as it has no size to apply to.
    if (withSize) {
        part.setAttribute(QStringLiteral("width"), KXProductCoordinates::posWidth(area));
        part.setAttribute(QStringLiteral("height"), KXProductCoordinates::posHeight(area));
        // The file fills this size without keeping its proportions.
        addProperties2XTCI(part, {{QStringLiteral("fitmethod"), QStringLiteral("ignoreratio")}});
    }
    part.setAttribute(QStringLiteral("position_x"), KXProductCoordinates::posX(area));
    part.setAttribute(QStringLiteral("position_y"), KXProductCoordinates::posY(area));
    KXXMLBuilder::addRotation(part, rect.rotationCW().degrees(), QStringLiteral("rotation"));
}

void KXOptimizeJob::addProperties2XTCI(QDomElement& element, const QMap<QString, QString>& properties) const
{
    if (properties.isEmpty())
        return;
    // An existing list is extended, so an element keeps a single "properties" child however often
    // this is called: the fit method from declareXtciPosition and later variant properties end up
    // side by side. A name that is already in the list is not replaced but added again.
    QDomElement list = element.firstChildElement(QStringLiteral("properties"));
    if (list.isNull())
        list = KXXMLBuilder::buildDomElement(element, QStringLiteral("properties"));
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        // A pair needs both a name and a value; an incomplete one is reported and skipped while
        // the rest are still written.
        if (it.key().isEmpty() || it.value().isEmpty()) {
            qWarning() << "invalid key value pair" << it.key() << it.value();
            continue;
        }
        QDomElement property = KXXMLBuilder::buildDomElement(list, QStringLiteral("property"));
        property.setAttribute(QStringLiteral("name"), it.key());
        property.setAttribute(QStringLiteral("value"), it.value());
    }
}

void KXOptimizeJob::declareXtciVariantProperties(QDomElement& element, const KXArticleVariants& variants) const
{
    const KXArticleVariants server = variants.toXTCI();
    // The map sorts the variants by key, so the same variants give the same order of properties.
    // With no variants it stays empty and no list is created.
    QMap<QString, QString> pairs;
    for (const QString& key : server.keys())
        pairs.insert(key, server.value(key));
    addProperties2XTCI(element, pairs);
}

// The first test that fits decides, so their order matters: a template with a free price class is
// a "layer" even on page 0 with the cover layer type, and such a cover is never tested for being a
// supplement.
QString KXOptimizeJob::contentType(const KXConfiguredTemplate& configured, int productionPageNumber) const
{
    if (KXPriceClass(configured.priceClass()).isFree())
        return QStringLiteral("layer");
    if (productionPageNumber == 0 && configured.templateLayerType() == COVER_LAYER_TYPE)
        return QStringLiteral("cover");
    // One common bit is enough: jig type 0x100 shares a bit with 0x380 and is a supplement, while
    // 0x40 shares none and counts as content unless it is a wall holder.
    if ((configured.jigType() & SUPPLEMENT_JIG_TYPES) != 0 || configured.isWallholder())
        return QStringLiteral("supplement");
    return QStringLiteral("content");
}

void KXOptimizeJob::declareXtciDesignProperties(QDomElement& element) const
{
    const KXDesignPropertiesList properties = myDesignProperties;
    properties.buildXTCIXML(element);
}

// An empty file counts as not written, because a job may create one merely to reserve its name.
// The copy is refreshed so that a state remembered from before the writing does not decide.
bool KXOptimizeJob::isWrittenFile(const QFileInfo& file)
{
    QFileInfo current(file);
    current.refresh();
    return current.isFile() && current.size() > 0;
}
