/*
 * Keeps the assistant's choices and the last book's photos in the keyed settings store. The
 * setters that have a signal always write but emit only when the value in effect changes.
 */
#include "KXAutoBookSettings.h"

#include <QStringList>

void KXAutoBookSettings::setUseFaceAwarePositioning(bool use)
{
    // Compared before the write, because the getter reads the store and would afterwards answer
    // the new value.
    const bool changed = use != useFaceAwarePositioning();
    writeEntry(QStringLiteral("useFaceAwarePositioning"), use, true);
    if (changed)
        emit faceAwarePositioningChanged(use);
}

KXFotoSortOption KXAutoBookSettings::sortOption() const
{
    const int option = value(QStringLiteral("sortOption"), int(KXFotoSortDateTaken)).toInt();
    // A stored number outside the enum's range counts as date taken, so the cast gets no unknown
    // value.
    return option >= KXFotoSortNone && option <= KXFotoSortDateTaken ? KXFotoSortOption(option) : KXFotoSortDateTaken;
}

void KXAutoBookSettings::setSortOption(KXFotoSortOption option)
{
    const bool changed = option != sortOption();
    writeEntry(QStringLiteral("sortOption"), int(option));
    if (changed)
        emit sortingChanged(option);
}

KXFotoList KXAutoBookSettings::lastUsedFotos() const
{
    KXFotoList fotos;
    for (const QString& path : value(QStringLiteral("lastUsedFotos")).toStringList())
        fotos << KXFoto(path);
    return fotos;
}

void KXAutoBookSettings::setLastUsedFotos(const KXFotoList& fotos)
{
    QStringList paths;
    for (const KXFoto& foto : fotos)
        paths << foto.path();
    writeEntry(QStringLiteral("lastUsedFotos"), paths);
}

void KXAutoBookSettings::applyStartupRuleInternal(int rule)
{
    Q_UNUSED(rule)
    deleteEntry(QStringLiteral("lastUsedFotos"));
    // Without the entry lastUsedPageCount() answers its default, -1.
    deleteEntry(QStringLiteral("lastUsedPageCount"));
}
