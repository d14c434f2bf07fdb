#pragma once

#include "KXOnlineHelpConfigRetriever.h"

// The editor's online-help addresses: "<server>/help/<id>".
class KXOnlineHelpConfigRetrieverTAV : public KXOnlineHelpConfigRetriever
{
    Q_OBJECT

public:
    explicit KXOnlineHelpConfigRetrieverTAV(QObject* parent = nullptr);
    QUrl helpUrl(const QString& id) const override;
};
