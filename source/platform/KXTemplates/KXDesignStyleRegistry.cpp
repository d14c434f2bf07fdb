#include "KXDesignStyleRegistry.h"

#include "KXDirectoryConfig.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <algorithm>

namespace {
double share(const QDomElement& element, const QString& name, double fallback)
{
    bool ok = false;
    const double value = element.attribute(name).toDouble(&ok);
    return ok ? value : fallback;
}

KXDesignElementIDSet ids(const QString& commaList)
{
    KXDesignElementIDSet read;
    for (const QString& id : commaList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!id.trimmed().isEmpty())
            read.insert(KXDesignElementID(id.trimmed()));
    }
    return read;
}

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
    style.setLayoutRules(qMax(0, element.attribute(QStringLiteral("maxfotosperpage")).toInt()),
                         qBound(0.0, share(element, QStringLiteral("margin"), defaults.margin()), 0.4),
                         qBound(0.0, share(element, QStringLiteral("spacing"), defaults.spacing()), 0.2));
    style.setDecorationParts(element.attribute(QStringLiteral("decorations")).toInt() & KXAreaDecorationPart::All);
    style.setRequiredDesignElementIDs(ids(element.attribute(QStringLiteral("required"))));
    style.setLayoutCollectionIDs(ids(element.attribute(QStringLiteral("layouts"))));
    style.setLayoutCollectionIDsForSides(ids(element.attribute(QStringLiteral("leftlayouts"))),
                                         ids(element.attribute(QStringLiteral("rightlayouts"))));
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

QList<KXDesignStyle> KXDesignStyleRegistry::styles() const
{
    ensureLoaded();
    return myStyles;
}

KXDesignStyle KXDesignStyleRegistry::firstStyle() const
{
    return styles().value(0);
}

void KXDesignStyleRegistry::reload(const QString& folder)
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
    std::sort(myStyles.begin(), myStyles.end(), [](const KXDesignStyle& a, const KXDesignStyle& b) {
        return a.designElementID() < b.designElementID();
    });
    myLoaded = true;
}

void KXDesignStyleRegistry::ensureLoaded() const
{
    if (!myLoaded)
        const_cast<KXDesignStyleRegistry*>(this)->reload();
}
