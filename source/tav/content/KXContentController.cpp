#include "KXContentController.h"

KXContentController::KXContentController(int jigType, const QString& name, QObject* parent)
    : QObject(parent), myJigType(jigType)
{
    setObjectName(name);
}

void KXContentController::searchForKeyWord(const QString& keyword)
{
    myKeyword = keyword;
    emit keywordChanged(keyword);
}

void KXContentController::showRecycleBin(bool on)
{
    myShowingRecycleBin = on;
    mySelectedJigs.clear();
    myCurrentTemplate = KXConfiguredTemplate();
    emit pleaseCheckActions();
}

void KXContentController::select(const QList<Jig>& jigs, const KXConfiguredTemplate& current)
{
    mySelectedJigs = jigs;
    myCurrentTemplate = current;
    emit somethingSelected(!jigs.isEmpty());
    emit selectedChanged(current);
}

void KXContentController::activateLastDownloaded()
{
    if (myLastDownloaded.isValid())
        select({Jig{myLastDownloaded.id()}}, myLastDownloaded);
}

// A new category shows other elements; nothing of the old one stays selected.
void KXContentController::changeCategory()
{
    mySelectedJigs.clear();
    myCurrentTemplate = KXConfiguredTemplate();
    emit categoryChanged();
}
