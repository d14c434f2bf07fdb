#pragma once

#include <QObject>

// Base of the registries read from XML files: it tells who shows their
// content that it was read anew.
class KXXMLBasedRegistry : public QObject
{
    Q_OBJECT

public:
    explicit KXXMLBasedRegistry(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void reloaded();
};
