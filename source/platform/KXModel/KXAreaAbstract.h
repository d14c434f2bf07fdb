#pragma once

#include <QObject>

// A design area of a page.
class KXAreaAbstract : public QObject
{
    Q_OBJECT

public:
    explicit KXAreaAbstract(int areaType, QObject* parent = nullptr) : QObject(parent), myAreaType(areaType) {}
    int areaType() const { return myAreaType; }

private:
    int myAreaType;
};
