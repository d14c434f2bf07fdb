/*
 * Reads design styles from XML files into one list sorted by id and answers lookups from it.
 * Queries go through styles(), which loads the folder on first use and hands out a copy of the
 * list. Styles and elements that arrive later change the list in place and are announced with
 * reloaded(), as is an explicit reload. The sort order has to survive each change, because adding
 * a style finds its place by binary search.
 */
#include "KXDesignStyleRegistry.h"

#include "KXDirectoryConfig.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <algorithm>

namespace {
// A missing or unreadable number gives the fallback, while a written 0 is kept; the ok flag is
// what tells the two apart.
double share(const QDomElement& element, const QString& name, double fallback)
{
    bool ok = false;
    const double value = element.attribute(name).toDouble(&ok);
    return ok ? value : fallback;
}

// Blank entries are skipped, so "100301, ,300101," gives two ids.
KXDesignElementIDSet ids(const QString& commaList)
{
    KXDesignElementIDSet read;
    for (const QString& id : commaList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!id.trimmed().isEmpty())
            read.insert(KXDesignElementID(id.trimmed()));
    }
    return read;
}

// Keeps the order of the file and drops a keyword that is listed again.
QList<KXThematicCategory> keywords(const QString& commaList)
{
    QList<KXThematicCategory> read;
    for (const QString& name : commaList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const KXThematicCategory keyword(name.trimmed(), QString());
        if (!keyword.isEmpty() && !read.contains(keyword))
            read << keyword;
    }
    return read;
}

// Names that make no valid spot colour are dropped without a warning.
QList<KXSpotColor> spotColors(const QString& commaList)
{
    QList<KXSpotColor> read;
    for (const QString& name : commaList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const KXSpotColor color(name.trimmed());
        if (color.isValid())
            read << color;
    }
    return read;
}

// The index is passed in rather than read here, because an alternative takes the index of the page
// it belongs to.
KXBookTemplateDoublePage doublePage(const QDomElement& element, int index, int alternative)
{
    return KXBookTemplateDoublePage(index, alternative, element.attribute(QStringLiteral("name")),
                                    KXDesignElementID(element.attribute(QStringLiteral("left")).trimmed()),
                                    KXDesignElementID(element.attribute(QStringLiteral("right")).trimmed()));
}

// Double pages without a readable index take the next one.
QList<KXBookTemplateDoublePage> doublePages(const QDomElement& style)
{
    QList<KXBookTemplateDoublePage> pages;
    int next = 0;
    for (QDomElement page = style.firstChildElement(QStringLiteral("doublepage")); !page.isNull();
         page = page.nextSiblingElement(QStringLiteral("doublepage"))) {
        bool ok = false;
        const int given = page.attribute(QStringLiteral("index")).toInt(&ok);
        // A negative index counts as unreadable. Counting goes on from the last index used: pages
        // with no index, index 5 and no index again become 0, 5 and 6.
        const int index = ok && given >= 0 ? given : next;
        next = index + 1;
        pages << doublePage(page, index, 0);
        // The page itself is number 0 and its alternatives count from 1, starting again with each
        // page.
        int alternative = 0;
        for (QDomElement other = page.firstChildElement(QStringLiteral("alternative")); !other.isNull();
             other = other.nextSiblingElement(QStringLiteral("alternative")))
            pages << doublePage(other, index, ++alternative);
    }
    return pages;
}

// Any failure gives an invalid style, which load() takes as the sign to warn and go on with the
// next file.
KXDesignStyle readStyle(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return KXDesignStyle();
    const QDomElement element = document.documentElement();
    if (element.tagName() != QLatin1String("designstyle") || element.attribute(QStringLiteral("id")).isEmpty())
        return KXDesignStyle();
    KXDesignStyle style(KXDesignElementID(element.attribute(QStringLiteral("id"))),
                        element.attribute(QStringLiteral("name")),
                        element.attribute(QStringLiteral("booktemplate")) == QLatin1String("1"));
    const KXDesignStyle defaults;
    // Values out of range are pulled to the nearest limit instead of rejecting the file: a margin
    // of 0.7 becomes 0.4. A missing or negative photo count becomes 0, which means no limit.
    style.setLayoutRules(qMax(0, element.attribute(QStringLiteral("maxfotosperpage")).toInt()),
                         qBound(0.0, share(element, QStringLiteral("margin"), defaults.margin()), 0.4),
                         qBound(0.0, share(element, QStringLiteral("spacing"), defaults.spacing()), 0.2));
    // The mask drops bits that stand for no known decoration part.
    style.setDecorationParts(element.attribute(QStringLiteral("decorations")).toInt() & KXAreaDecorationPart::All);
    style.setRequiredDesignElementIDs(ids(element.attribute(QStringLiteral("required"))));
    style.setLayoutCollectionIDs(ids(element.attribute(QStringLiteral("layouts"))));
    // Stored under orientation 0, the entry layoutCollectionIDsForPage falls back to for shapes
    // without sides of their own.
    style.setLayoutCollectionIDsForSides(ids(element.attribute(QStringLiteral("leftlayouts"))),
                                         ids(element.attribute(QStringLiteral("rightlayouts"))));
    // <sides orientation="2" leftlayouts="…" rightlayouts="…"/>: the sides
    // made for products of that shape.
    for (QDomElement sides = element.firstChildElement(QStringLiteral("sides")); !sides.isNull();
         sides = sides.nextSiblingElement(QStringLiteral("sides"))) {
        const int orientation = sides.attribute(QStringLiteral("orientation")).toInt();
        // A missing or unreadable orientation reads as 0 and is skipped, as it would overwrite the
        // sides for all shapes. An entry for a shape replaces the general one as a whole: if it
        // lists only left layouts, right pages of that shape get none.
        if (orientation > 0)
            style.setLayoutCollectionIDsForSides(ids(sides.attribute(QStringLiteral("leftlayouts"))),
                                                 ids(sides.attribute(QStringLiteral("rightlayouts"))), orientation);
    }
    style.setKeywords(keywords(element.attribute(QStringLiteral("keywords"))));
    style.setSpotColors(spotColors(element.attribute(QStringLiteral("spotcolors"))));
    style.setBasicDesign(element.attribute(QStringLiteral("basic")) == QLatin1String("1"));
    style.setMissingDesignElementIDs(ids(element.attribute(QStringLiteral("missing"))));
    if (style.isBookTemplate())
        style.setDoublePages(doublePages(element));
    return style;
}
}

QSet<KXDesignElementID> KXDesignStyleRegistry::collectAllDesignElementIds() const
{
    QSet<KXDesignElementID> ids;
    for (const KXDesignStyle& style : styles())
        ids.insert(style.designElementID());
    return ids;
}

KXDesignStyle KXDesignStyleRegistry::findStyleByDesignElementId(const KXDesignElementID& id) const
{
    for (const KXDesignStyle& style : styles()) {
        if (style.designElementID() == id)
            return style;
    }
    return KXDesignStyle();
}

// The returned list is a copy, so a caller can go on iterating over it while a reload changes the
// registry's own.
QList<KXDesignStyle> KXDesignStyleRegistry::styles() const
{
    ensureLoaded();
    return myStyles;
}

// value(0) gives an invalid style when the list is empty, where at(0) would be out of range.
KXDesignStyle KXDesignStyleRegistry::firstStyle() const
{
    return styles().value(0);
}

void KXDesignStyleRegistry::reload(const QString& folder)
{
    load(folder);
    emit reloaded();
}

// Replaces the whole list, including styles added since the last load, and emits nothing; reload()
// does the announcing.
void KXDesignStyleRegistry::load(const QString& folder)
{
    myStyles.clear();
    const QString path = folder.isEmpty() ? KXDirectoryConfig::resource(QStringLiteral("designstyles")) : folder;
    const QFileInfoList files = QDir(path).entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const KXDesignStyle style = readStyle(file.absoluteFilePath());
        if (style.isValid())
            myStyles << style;
        else
            qWarning() << "design style left out, it cannot be read:" << file.absoluteFilePath();
    }
    // The file names set only the reading order; addDesignStyle needs the list sorted by id.
    std::sort(myStyles.begin(), myStyles.end(), [](const KXDesignStyle& a, const KXDesignStyle& b) {
        return a.designElementID() < b.designElementID();
    });
    // Set even when the folder held no readable style, so an empty folder is not searched again on
    // each query.
    myLoaded = true;
    // A style waiting to be consumed may no longer be in the new list.
    myLastAdded.clear();
}

KXDesignStyleList KXDesignStyleRegistry::bookTemplates() const
{
    KXDesignStyleList templates;
    for (const KXDesignStyle& style : styles()) {
        if (style.isBookTemplate())
            templates << style;
    }
    return templates;
}

// Design styles and book templates share one list, so the flag selects which of the two kinds
// contributes its keywords.
KXThematicCategorySet KXDesignStyleRegistry::keywordsOf(bool bookTemplates) const
{
    KXThematicCategorySet keywords;
    for (const KXDesignStyle& style : styles()) {
        if (style.isBookTemplate() != bookTemplates)
            continue;
        for (const KXThematicCategory& keyword : style.thematicCategories(1))
            keywords.insert(keyword);
    }
    return keywords;
}

KXThematicCategorySet KXDesignStyleRegistry::keywords() const
{
    return keywordsOf(false);
}

KXThematicCategorySet KXDesignStyleRegistry::keywordsBookTemplates() const
{
    return keywordsOf(true);
}

void KXDesignStyleRegistry::addDesignStyle(const KXDesignStyle& style)
{
    if (!style.isValid())
        return;
    // Has to come before the insertion: a first load afterwards would clear the list and lose the
    // added style.
    ensureLoaded();
    auto sameId = [&style](const KXDesignStyle& known) { return known.designElementID() == style.designElementID(); };
    // Removing the old entry first keeps ids unique, so that a lookup by id cannot find the
    // replaced style.
    myStyles.erase(std::remove_if(myStyles.begin(), myStyles.end(), sameId), myStyles.end());
    const auto place = std::lower_bound(myStyles.begin(), myStyles.end(), style,
                                        [](const KXDesignStyle& a, const KXDesignStyle& b) {
                                            return a.designElementID() < b.designElementID();
                                        });
    myStyles.insert(place, style);
    // There is one slot for each kind, so a second style of the same kind replaces one not yet
    // consumed.
    myLastAdded.insert(style.isBookTemplate() ? 4096 : 2048, style);
    emit reloaded();
}

// take() removes the entry and gives a default, invalid style when there is none for the type.
KXDesignStyle KXDesignStyleRegistry::consumeLastAddedDesignStyle(const KXJigType& jigType)
{
    return myLastAdded.take(jigType);
}

// Takes the delivered ids out of each style's missing set. The signal comes once after the loop,
// however many styles changed, and not at all when none was waiting for these ids.
void KXDesignStyleRegistry::designElementsInstalled(const KXDesignElementIDSet& ids)
{
    ensureLoaded();
    bool changed = false;
    for (KXDesignStyle& style : myStyles) {
        KXDesignElementIDSet missing = style.missingDesignElementIDs();
        const int before = missing.size();
        for (const KXDesignElementID& id : ids)
            missing.remove(id);
        // The ids are only removed, so a different size is enough to show a change.
        if (missing.size() != before) {
            style.setMissingDesignElementIDs(missing);
            changed = true;
        }
    }
    if (changed)
        emit reloaded();
}

// The cast lets const queries trigger the first load. It calls load() and not reload(), so a mere
// query emits no signal.
void KXDesignStyleRegistry::ensureLoaded() const
{
    if (!myLoaded)
        const_cast<KXDesignStyleRegistry*>(this)->load(QString());
}
