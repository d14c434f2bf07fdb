#pragma once

#include <QObject>
#include <QUrl>

// Gives the addresses of the online help; each program supplies its own.
class KXOnlineHelpConfigRetriever : public QObject
{
    Q_OBJECT

public:
    explicit KXOnlineHelpConfigRetriever(QObject* parent = nullptr) : QObject(parent) {}
    virtual QUrl helpUrl(const QString& id) const = 0;
};
