#include "KXFontTester.h"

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
