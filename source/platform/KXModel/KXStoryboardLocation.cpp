/*
 * Supplies the storyboard locations with their menu order, names and shortcuts. BottomWithout
 * shares its name with Bottom but is missing from allValues and has no shortcut, so it can be
 * shown as a current location without being offered as a choice.
 */
#include "KXStoryboardLocation.h"

#include <QCoreApplication>

QList<KXStoryboardLocation> KXStoryboardLocation::allValues()
{
    return {KXStoryboardLocation(KXStoryboardLocationEnum::Bottom), KXStoryboardLocation(KXStoryboardLocationEnum::Right),
            KXStoryboardLocation(KXStoryboardLocationEnum::Full)};
}

QString KXStoryboardLocation::humanReadableName() const
{
    switch (toEnum()) {
    case KXStoryboardLocationEnum::Bottom:
    case KXStoryboardLocationEnum::BottomWithout:
        return QCoreApplication::translate("KXStoryboardLocation", "Seitenübersicht unten");
    case KXStoryboardLocationEnum::Right:
        return QCoreApplication::translate("KXStoryboardLocation", "Seitenübersicht rechts");
    case KXStoryboardLocationEnum::Full:
        return QCoreApplication::translate("KXStoryboardLocation", "Alle Seiten");
    default:
        return QString();
    }
}

QKeySequence KXStoryboardLocation::hotkey() const
{
    // The digits follow the order of allValues; a change there needs the same change here to keep
    // menu and keys in step.
    switch (toEnum()) {
    case KXStoryboardLocationEnum::Bottom:
        return QKeySequence(QStringLiteral("Ctrl+Alt+1"));
    case KXStoryboardLocationEnum::Right:
        return QKeySequence(QStringLiteral("Ctrl+Alt+2"));
    case KXStoryboardLocationEnum::Full:
        return QKeySequence(QStringLiteral("Ctrl+Alt+3"));
    default:
        return QKeySequence();
    }
}
