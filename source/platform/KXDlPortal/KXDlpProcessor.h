#pragma once

#include "KXArticle.h"
#include "KXDesignElementID.h"
#include "KXDesignElementMetaDataList.h"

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

    // Whether the portal can be asked at all (a server address is known).
    bool dlpAvailable() const;
    // The siblings of a design. Ours answers from the bundled templates:
    // the templates of the design's group (category type 2) with its jig
    // and page types that are made for particular articles.
    KXDesignElementMetaDataList downloadDesignSiblingsMetaData(const KXDesignElementID& id) const;
    // The sibling of the list made for the article, installed into the
    // lists when the portal still held it; invalid when there is none.
    KXDesignElementID downloadDesignSibling(const KXDesignElementID& id, const KXDesignElementMetaDataList& siblings,
                                            const KXArticle& article, KXProgressDialogController* progress);
};
