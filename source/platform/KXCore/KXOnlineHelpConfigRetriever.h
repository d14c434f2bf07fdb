#pragma once

#include <QMap>
#include <QObject>
#include <QUrl>

// Gives the addresses of the online help; each program supplies its own.
// Video help, product details and further product information are pages
// addressed by an id: a base address and query parameters.
class KXOnlineHelpConfigRetriever : public QObject
{
    Q_OBJECT

public:
    explicit KXOnlineHelpConfigRetriever(QObject* parent = nullptr) : QObject(parent) {}
    virtual QUrl helpUrl(const QString& id) const = 0;

    virtual bool hasVideoHelp(const QString& id) const { return !id.isEmpty(); }
    virtual QUrl videoHelpBaseUrl() const { return QUrl(); }
    virtual QMap<QString, QString> videoParameter(const QString& id) const { return idParameter(id); }
    virtual bool hasProductHelp(const QString& id) const { return !id.isEmpty(); }
    virtual QUrl productHelpBaseUrl() const { return QUrl(); }
    virtual QMap<QString, QString> productParameter(const QString& id) const { return idParameter(id); }
    virtual bool hasFurtherProductInformation(const QString& id) const { return !id.isEmpty(); }
    virtual QUrl furtherProductInformationBaseUrl() const { return QUrl(); }
    virtual QMap<QString, QString> furtherProductInformationParameter(const QString& id) const
    {
        return idParameter(id);
    }
    virtual bool hasCopsUrl(const QString& key) const { Q_UNUSED(key) return false; }
    virtual QUrl copsUrl(const QString& key) const { Q_UNUSED(key) return QUrl(); }
    virtual QMap<QString, QString> commonParameter() const { return {}; }

private:
    static QMap<QString, QString> idParameter(const QString& id) { return {{QStringLiteral("id"), id}}; }
};
