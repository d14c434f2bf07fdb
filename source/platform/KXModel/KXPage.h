#pragma once

#include "KXAreaAbstractList.h"

#include <QObject>

// A page of a double page; it owns its areas.
class KXPage : public QObject
{
    Q_OBJECT

public:
    explicit KXPage(int pageType, QObject* parent = nullptr) : QObject(parent), myPageType(pageType) {}
    int pageType() const { return myPageType; }
    KXAreaAbstractList areas() const { return myAreas; }
    KXAreaAbstract* addArea(int areaType);

private:
    int myPageType;
    KXAreaAbstractList myAreas;
};
