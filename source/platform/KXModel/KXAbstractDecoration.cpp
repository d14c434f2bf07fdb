/*
 * Derives category sets, the display name and the SVG text from the stored members.
 */
#include "KXAbstractDecoration.h"

#include <QFile>
#include <QFileInfo>

KXThematicCategorySet KXAbstractDecoration::effectiveCategories(bool withPrimary) const
{
    KXThematicCategorySet categories = thematicCategories(KXCategoryType::Thematic);
    if (withPrimary)
        categories.unite(thematicCategories(KXCategoryType::Primary));
    return categories;
}

QString KXAbstractDecoration::fileName() const
{
    return QFileInfo(myFilePath).fileName();
}

QString KXAbstractDecoration::svgComposition() const
{
    // The suffix alone decides, in either case, so "a.SVG" passes; a file that cannot be opened
    // also gives an empty text.
    if (!myFilePath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return QString();
    QFile file(myFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
