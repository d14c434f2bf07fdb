/*
 * Works out the offered families by filtering the installed ones against a stored list of bad
 * fonts and an in-memory set of internal ones. Neither markFontBad() nor setInternalUseOnlyFonts()
 * filters again, so updateFonts() has to run before goodFonts() reflects their change.
 */
#include "KXFontTester.h"

#include <QFont>
#include <QGuiApplication>

#include <QFontDatabase>

void KXFontTester::markFontBad(const QString& family)
{
    const QString trimmed = family.trimmed();
    if (trimmed.isEmpty())
        return;
    QStringList bad = badFonts();
    if (!bad.contains(trimmed, Qt::CaseInsensitive)) {
        bad << trimmed;
        writeEntry(QStringLiteral("badFonts"), bad, true);
    }
}

QStringList KXFontTester::badFonts() const
{
    return value(QStringLiteral("badFonts")).toStringList();
}

void KXFontTester::updateFonts()
{
    myUpdateWasRun = true;
    QStringList good;
    const QStringList bad = badFonts();
    for (const QString& family : QFontDatabase().families()) {
        // Bad names match in any letter case, internal ones only exactly.
        if (!bad.contains(family, Qt::CaseInsensitive) && !myInternalOnly.contains(family))
            good << family;
    }
    if (good != myGoodFonts) {
        myGoodFonts = good;
        emit goodFontsChanged(myGoodFonts);
    }
}

void KXFontTester::setInternalUseOnlyFonts(const QSet<QString>& families)
{
    myInternalOnly = families;
}

QString KXFontTester::replaceMSShell(const QString& text) const
{
    QString result = text;
    const QString family = QGuiApplication::font().family();
    // The longer name goes first; otherwise its beginning would be replaced and a stray " 2" left
    // behind.
    result.replace(QStringLiteral("MS Shell Dlg 2"), family);
    result.replace(QStringLiteral("MS Shell Dlg"), family);
    return result;
}
