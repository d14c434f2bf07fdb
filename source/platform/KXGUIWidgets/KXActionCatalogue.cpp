/*
 * Parses an XML description of the actions into two hash tables, entries keyed by action type and
 * type lists keyed by group id. The action elements are read first, then the groups, then the
 * plural and actionclass elements that complete entries already made, so the order of these kinds
 * within the file does not matter. Loading adds to the tables without clearing them: a second file
 * replaces equal types and ids and leaves the rest.
 */
#include "KXActionCatalogue.h"

#include "KXDirectoryConfig.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>

void KXActionCatalogue::setupInstance()
{
    load(KXDirectoryConfig::resource(QStringLiteral("actions.xml")));
}

bool KXActionCatalogue::load(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    // Reading and parsing finish before the tables are touched, so a file that cannot be opened or
    // parsed leaves the catalogue as it was.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        qWarning() << "action catalogue could not be read:" << path;
        return false;
    }
    const QDomElement root = document.documentElement();
    for (QDomElement element = root.firstChildElement(QStringLiteral("action")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("action"))) {
        Entry entry;
        entry.type = element.attribute(QStringLiteral("type")).toInt();
        entry.text = element.attribute(QStringLiteral("text"));
        entry.toolTip = element.attribute(QStringLiteral("tooltip"));
        entry.shortcut = element.attribute(QStringLiteral("shortcut"));
        entry.icon = element.attribute(QStringLiteral("icon"));
        entry.slot = element.attribute(QStringLiteral("slot"));
        entry.toggleSlot = element.attribute(QStringLiteral("toggleslot"));
        entry.checkable = element.attribute(QStringLiteral("checkable")) == QLatin1String("true");
        entry.checked = element.attribute(QStringLiteral("checked")) == QLatin1String("true");
        entry.notBuilt = element.attribute(QStringLiteral("notbuilt")) == QLatin1String("true");
        entry.wiredBy = element.attribute(QStringLiteral("wiredby"));
        entry.target = element.attribute(QStringLiteral("target"));
        // Replaces the whole entry, so of two elements with the same type the later one counts.
        myEntries.insert(entry.type, entry);
    }
    for (QDomElement element = root.firstChildElement(QStringLiteral("group")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("group"))) {
        QList<int> types;
        // Empty parts must be skipped: white space at the ends of the text would yield one, and
        // toInt() would turn it into 0, a separator. "2 3, 4 0 28" gives 2, 3, 4, 0, 28.
        const QStringList parts = element.text().split(QRegExp(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        for (const QString& part : parts)
            types << part.toInt();
        myGroups.insert(element.attribute(QStringLiteral("id")).toInt(), types);
    }
    for (QDomElement element = root.firstChildElement(QStringLiteral("plural")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("plural"))) {
        const int type = element.attribute(QStringLiteral("type")).toInt();
        // Without this check operator[] would create an entry of type -1 for an undeclared type,
        // and contains() would then report that type as declared.
        if (myEntries.contains(type))
            myEntries[type].pluralText = element.attribute(QStringLiteral("text"));
    }
    for (QDomElement element = root.firstChildElement(QStringLiteral("actionclass")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("actionclass"))) {
        const int type = element.attribute(QStringLiteral("type")).toInt();
        if (myEntries.contains(type))
            myEntries[type].actionClass = element.attribute(QStringLiteral("class"));
    }
    return true;
}
