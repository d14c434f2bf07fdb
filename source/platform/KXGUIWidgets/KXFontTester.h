#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QObject>
#include <QSet>
#include <QStringList>

// The fonts the program offers for texts: the installed families without
// those marked as bad and those for internal use only.
class KXFontTester : public QObject, public KXSettings, public KXSingleton<KXFontTester>
{
    Q_OBJECT
    friend class KXSingleton<KXFontTester>;

public:
    void updateFonts();
    // The font check has run at least once (the lists are meaningful).
    bool updateWasRun() const { return myUpdateWasRun; }
    QStringList goodFonts() const { return myGoodFonts; }
    QStringList spotColorFonts() const { return myGoodFonts; }
    void setInternalUseOnlyFonts(const QSet<QString>& families);
    QSet<QString> internalUseOnlyFonts() const { return myInternalOnly; }

signals:
    void goodFontsChanged(const QStringList& theFonts);

public:
    void markFontBad(const QString& family);
    QStringList badFonts() const;
    bool isBad(const QString& family) const { return badFonts().contains(family, Qt::CaseInsensitive); }
    // Text taken from other programs may name the system's dialog font,
    // which prints nowhere: it becomes the application's font.
    QString replaceMSShell(const QString& text) const;

private:
    KXFontTester() : KXSettings(QStringLiteral("Fonts")) {}
    QStringList myGoodFonts;
    bool myUpdateWasRun = false;
    QSet<QString> myInternalOnly;
};
