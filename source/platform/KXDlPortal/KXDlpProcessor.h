#pragma once

#include "KXArticle.h"
#include "KXDesignElementID.h"

#include <QObject>
#include <QSet>

class KXProgressDialogController;

// Downloads designs from the download portal. Without a server address
// nothing is to be had, and every request reports that nothing came.
class KXDlpProcessor : public QObject
{
    Q_OBJECT

public:
    explicit KXDlpProcessor(QObject* parent = nullptr) : QObject(parent) {}
    bool downloadMissingBoxStyles(const KXArticle& article, KXProgressDialogController* progress);
    bool downloadAndInstallMulti(const QSet<KXDesignElementID>& ids, KXProgressDialogController* progress);
};
