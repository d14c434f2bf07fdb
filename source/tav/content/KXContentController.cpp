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
