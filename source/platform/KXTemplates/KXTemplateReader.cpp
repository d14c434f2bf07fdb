/*
 * Turns template XML into unconfigured templates. readFile() opens a document, hands each template
 * element to readTemplate() and drops the invalid results; if the root names a size, the areas are
 * then scaled to page fractions. readTemplate() lets the kind name decide jig type, layer and
 * frame part, and fills the rest from attributes and child elements, where a missing or malformed
 * number mostly falls back to a default. Some steps read what earlier ones stored, so their order
 * matters.
 */
#include "KXTemplateReader.h"

#include "KXTemplateLayerType.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {
// What a kind name settles for a template. The layer type is only a default, which the layer
// attribute can override.
struct Kind
{
    int jigType;
    int layerType;
    KXUnconfiguredTemplate::FramePart framePart;
};

const QHash<QString, Kind>& kinds()
{
    static const QHash<QString, Kind> table = {
        {QStringLiteral("background"), {1, KXTemplateLayerType::Background, KXUnconfiguredTemplate::NoFramePart}},
        {QStringLiteral("theme"), {4, KXTemplateLayerType::Theme1, KXUnconfiguredTemplate::NoFramePart}},
        {QStringLiteral("layout"), {8, KXTemplateLayerType::Layout, KXUnconfiguredTemplate::NoFramePart}},
        {QStringLiteral("frame"), {128, KXTemplateLayerType::Layout, KXUnconfiguredTemplate::Frame}},
        {QStringLiteral("glass"), {512, KXTemplateLayerType::Layout, KXUnconfiguredTemplate::Glass}},
        {QStringLiteral("passepartout"), {256, KXTemplateLayerType::Layout, KXUnconfiguredTemplate::Passepartout}},
        {QStringLiteral("wallholder"), {1024, KXTemplateLayerType::Layout, KXUnconfiguredTemplate::NoFramePart}},
        {QStringLiteral("variant"), {8192, KXTemplateLayerType::Layout, KXUnconfiguredTemplate::NoFramePart}},
    };
    return table;
}

// Base 0 lets the prefix choose the number system: "0xE" gives 14, "12" gives 12, and a leading
// zero means octal, so "010" gives 8. Empty or unparsable text gives the fallback.
qint64 number(const QString& text, qint64 fallback)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 0);
    return ok ? value : fallback;
}

// Items are trimmed and blank ones dropped, so "a, ,b" gives two items and an empty attribute
// gives an empty list.
QStringList commaList(const QString& text)
{
    QStringList items;
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    }
    return items;
}

// The comparison is exact and case-sensitive; a missing attribute or any other text gives Any.
KXOrientation orientation(const QString& text)
{
    if (text == QLatin1String("portrait"))
        return KXOrientation::Portrait;
    if (text == QLatin1String("landscape"))
        return KXOrientation::Landscape;
    return KXOrientation::Any;
}

KXTemplateAreaDefinition area(const QDomElement& element)
{
    // A missing or malformed attribute reads as 0, so an area without an angle is not turned.
    auto fraction = [&element](const char* name) { return element.attribute(QLatin1String(name)).toDouble(); };
    KXTemplateAreaDefinition area(element.attribute(QStringLiteral("type")).toInt(),
                                  QRectF(fraction("x"), fraction("y"), fraction("width"), fraction("height")),
                                  fraction("angle"));
    area.setContent(element.text().trimmed());
    area.setStyleClass(element.attribute(QStringLiteral("class")));
    return area;
}

void readCategories(const QDomElement& element, KXUnconfiguredTemplate& read)
{
    for (QDomElement child = element.firstChildElement(QStringLiteral("category")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("category"))) {
        const int type = int(number(child.attribute(QStringLiteral("type")), KXCategoryType::Thematic));
        // The set of a type is stored as a whole, so it is fetched, extended and put back; storing
        // a new set for each element would keep only the last category of its type.
        KXThematicCategorySet categories = read.thematicCategories(type);
        categories.insert(KXThematicCategory(child.attribute(QStringLiteral("name")), child.attribute(QStringLiteral("label"))));
        read.setThematicCategories(type, categories);
    }
}

void readBackground(const QDomElement& element, const QString& folder, KXUnconfiguredTemplate& read)
{
    if (element.hasAttribute(QStringLiteral("color")))
        read.setBackgroundColor(QColor(element.attribute(QStringLiteral("color"))));
    // A relative image name is resolved against the template file's folder, not the working
    // directory; an absolute path stays as it is.
    if (element.hasAttribute(QStringLiteral("image")))
        read.setBackgroundImage(QDir(folder).absoluteFilePath(element.attribute(QStringLiteral("image"))));
    const QStringList colors = commaList(element.attribute(QStringLiteral("multicolor")));
    // Exactly two numbers are needed; with one or three the template keeps the multi-colour
    // configuration it had.
    if (colors.size() == 2)
        read.setMultiColorConfig(KXMultiColorConfig(colors.at(0).toInt(), colors.at(1).toInt(), true));
    // Other kinds may carry a colour or an image too, but only backgrounds are sorted under the
    // colour categories.
    if (read.jigType() != 1)
        return;
    KXThematicCategorySet categories = read.thematicCategories(KXCategoryType::Thematic);
    // The multi-colour configuration must be set by now, since its validity chooses the category.
    categories.insert(read.multiColorConfig().isValid() ? KXThematicCategory::multiColor()
                                                        : KXThematicCategory::flatColor());
    read.setThematicCategories(KXCategoryType::Thematic, categories);
}
// Written files (KXTemplateWriter) give the areas in units of the size
// their root names.
KXUnconfiguredTemplate inFractions(KXUnconfiguredTemplate read, const QSizeF& units)
{
    QList<KXTemplateAreaDefinition> areas;
    for (const KXTemplateAreaDefinition& each : read.areaDefinitions()) {
        const QRectF rect = each.rect();
        // With a root of 200 by 100, an area at x 20, y 10 that is 100 wide and 50 high becomes
        // 0.1, 0.1, 0.5, 0.5. The caller makes sure that neither unit is 0. The angle does not
        // depend on the units.
        KXTemplateAreaDefinition scaled(each.areaType(),
                                        QRectF(rect.x() / units.width(), rect.y() / units.height(),
                                               rect.width() / units.width(), rect.height() / units.height()),
                                        each.angle());
        // The area is built anew from type, rectangle and angle, so its text and style class have
        // to be carried over by hand.
        scaled.setContent(each.content());
        scaled.setStyleClass(each.styleClass());
        areas << scaled;
    }
    read.setAreaDefinitions(areas);
    return read;
}
} // namespace

KXUnconfiguredTemplate KXTemplateReader::readTemplate(const QDomElement& element, const QString& folder)
{
    const QString id = element.attribute(QStringLiteral("id"));
    const QString kindName = element.attribute(QStringLiteral("kind"));
    // Checked before the lookup below, because value() on an unknown name would quietly give a
    // default Kind. The invalid template returned here is what readFile() drops.
    if (id.isEmpty() || !kinds().contains(kindName)) {
        qWarning() << "template left out, it has no id or an unknown kind:" << id << kindName;
        return KXUnconfiguredTemplate();
    }
    const Kind kind = kinds().value(kindName);
    KXUnconfiguredTemplate read = KXUnconfiguredTemplate::create(kind.jigType);
    read.setDesignElementID(KXDesignElementID(id));
    read.setName(element.attribute(QStringLiteral("name"), id));
    read.setTemplateLayerType(int(number(element.attribute(QStringLiteral("layer")), kind.layerType)));
    read.setFramePart(kind.framePart);
    // 0 stands for no restriction here and for the article classes, as the registry's searches
    // treat it; an empty article list likewise fits every article.
    read.setPageTypes(int(number(element.attribute(QStringLiteral("pagetypes")), 0)));
    // Kept as a 64-bit value, without the int cast used for the other numbers.
    read.setArticleClasses(number(element.attribute(QStringLiteral("articleclasses")), 0));
    QList<int> articles;
    for (const QString& article : commaList(element.attribute(QStringLiteral("articles"))))
        articles << article.toInt();
    read.setArticles(articles);
    read.setOrientation(orientation(element.attribute(QStringLiteral("orientation"))));
    read.setPageNumber(int(number(element.attribute(QStringLiteral("pagenumber")), -1)));
    read.setKeywords(commaList(element.attribute(QStringLiteral("keywords"))));
    read.setNeededPages(int(number(element.attribute(QStringLiteral("pages")), 1)));
    read.setNextBundleTemplate(KXDesignElementID(element.attribute(QStringLiteral("next"))));
    read.setPairedTemplate(KXDesignElementID(element.attribute(QStringLiteral("pair"))));
    read.setInDownloadPortal(element.attribute(QStringLiteral("portal")) == QLatin1String("true"));
    const QString example = element.attribute(QStringLiteral("example"));
    // The title page's name is mapped to the category0() value itself; any other name becomes a
    // category without a label.
    if (!example.isEmpty())
        read.setExampleKey(example == KXThematicCategory::category0().internalName() ? KXThematicCategory::category0()
                                                                                       : KXThematicCategory(example, QString()));
    // Has to follow setInDownloadPortal(), whose value it reads. A portal offer or an example page
    // stays hidden even if the file says visible="true".
    read.setVisibleInList(element.attribute(QStringLiteral("visible")) != QLatin1String("false") &&
                          !read.isInDownloadPortal() && example.isEmpty());
    read.setUserLayout(element.attribute(QStringLiteral("user")) == QLatin1String("true"));
    read.setPossibleMirrorings(int(number(element.attribute(QStringLiteral("mirror")), 0)));
    read.setPriceClass(element.attribute(QStringLiteral("priceclass")));
    read.setSort(int(number(element.attribute(QStringLiteral("sort")), 0)));
    read.setSpotColor(KXSpotColor(int(number(element.attribute(QStringLiteral("spotcolor")), 0))));
    // Both abilities are on unless the file says "false", while flags such as user, portal and
    // upright are off unless it says "true".
    read.setCalendarAbilities(element.attribute(QStringLiteral("holidays")) != QLatin1String("false"),
                              element.attribute(QStringLiteral("customevents")) != QLatin1String("false"));
    read.setCalendariumFlow(KXCalendariumFlow(int(number(element.attribute(QStringLiteral("flow")), 0))));
    read.setArticleVariants(KXArticleVariants(element.attribute(QStringLiteral("variants"))));
    read.setFrameMaterialUpright(element.attribute(QStringLiteral("upright")) == QLatin1String("true"));
    readCategories(element, read);
    readBackground(element, folder, read);
    // Only direct children are visited, in document order, so the areas keep the order of the
    // file.
    for (QDomElement child = element.firstChildElement(QStringLiteral("area")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("area")))
        read.addAreaDefinition(area(child));
    const QDomElement designCalendarium = element.firstChildElement(QStringLiteral("calendarium"));
    // Only the rectangle is taken from this element; a type, an angle or text given on it has no
    // effect.
    if (!designCalendarium.isNull())
        read.setDesignCalendariumRect(area(designCalendarium).rect());
    KXCssSheetTitleIdMap sheets;
    for (QDomElement child = element.firstChildElement(QStringLiteral("csssheet")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("csssheet")))
        sheets.insert(child.attribute(QStringLiteral("title")), child.text().trimmed(),
                      child.attribute(QStringLiteral("default")) == QLatin1String("true"));
    read.setCssSheets(sheets);
    return read;
}

KXUnconfiguredTemplateList KXTemplateReader::readFile(const QString& path)
{
    KXUnconfiguredTemplateList read;
    QFile file(path);
    QDomDocument document;
    // The file is parsed only once it is open. A failure gives a warning and an empty list, so the
    // caller can go on with its other files.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        qWarning() << "template file cannot be read:" << path;
        return read;
    }
    const QString folder = QFileInfo(path).absolutePath();
    const QDomElement root = document.documentElement();
    // Without width and height both read as 0 and the size is empty, which leaves the areas as the
    // fractions they already are. One of the two alone also counts as empty, so inFractions()
    // never divides by 0.
    const QSizeF units(root.attribute(QStringLiteral("width")).toDouble(),
                       root.attribute(QStringLiteral("height")).toDouble());
    for (QDomElement element = root.firstChildElement(QStringLiteral("template")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("template"))) {
        KXUnconfiguredTemplate one = readTemplate(element, folder);
        if (one.isValid())
            read << (units.isEmpty() ? one : inFractions(one, units));
    }
    return read;
}
