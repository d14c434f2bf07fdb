#pragma once

#include "KXOnlineHelpConfigRetriever.h"

// The program's online-help addresses: base addresses and which kinds of
// help exist come from the configuration file, content pages from the
// server's site map, and every help page learns who asks.
class KXOnlineHelpConfigRetrieverTAV : public KXOnlineHelpConfigRetriever
{
    Q_OBJECT

public:
    explicit KXOnlineHelpConfigRetrieverTAV(QObject* parent = nullptr);
    QUrl helpUrl(const QString& id) const override;

    bool hasVideoHelp(const QString& id) const override;
    QUrl videoHelpBaseUrl() const override;
    QMap<QString, QString> videoParameter(const QString& id) const override;
    bool hasProductHelp(const QString& id) const override;
    QUrl productHelpBaseUrl() const override;
    QMap<QString, QString> productParameter(const QString& id) const override;
    bool hasFurtherProductInformation(const QString& id) const override;
    QUrl furtherProductInformationBaseUrl() const override;
    QMap<QString, QString> furtherProductInformationParameter(const QString& id) const override;
    bool hasCopsUrl(const QString& key) const override;
    QUrl copsUrl(const QString& key) const override;
    QMap<QString, QString> commonParameter() const override;

private:
    QMap<QString, QString> pageParameter(QMap<QString, QString> parameters, const QString& id) const;
};
