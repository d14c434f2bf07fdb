#pragma once

#include "KXAreaAbstractList.h"
#include "KXPhotoFunPosition.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

class KXAreaAbstract;
class KXFotoSafeContainer;
class KXPage;
class KXScene;
class QMimeData;

// The editor's clipboard commands: cut and copy of the selected areas, and
// paste of areas, photos or text onto the current double page. Repeated
// pastes of the same content cascade on a page until the clipboard changes.
class KXCutAndPasteController : public QObject
{
    Q_OBJECT

public:
    explicit KXCutAndPasteController(QObject* parent = nullptr);
    ~KXCutAndPasteController() override;
    // The current double page has locked pages.
    bool layoutIsFixed() const;

public slots:
    void clipboardCut();
    void clipboardCopy();
    void clipboardPaste();
    // The clipboard changed: the cascade starts again.
    void resetPagesToInsertationTimesMap();

private:
    void clipboardCutOrCopyInternal(bool cut);
    void pasteTemplate(const QMimeData* mimeData);
    bool pasteTemplateOntoPage(const QString& templateXml);
    bool pasteTemplateAllowed(const QString& templateXml) const;
    // The frames, in double-page coordinates, of the areas the template
    // would put on the page.
    QList<QRectF> areaListOfClipboardTemplate(KXPage* page, const QString& templateXml) const;
    void copyContentOfTemplateIntoExistingAreas(const QString& templateXml);
    QPointF calculateTranslationForAreasToBePasted(KXPage* page, const QList<QRectF>& areasInScene);
    bool centerOfEveryToBePastedAreaIsAboveTheSceneBottomRight(const KXScene* scene, const QList<QRectF>& areasInScene,
                                                                const QPointF& offset) const;
    void pasteFotos(const KXAreaAbstractList& selectedAreas, const QMimeData* mimeData);
    void pasteText(const QMimeData* mimeData);
    static QString decodeText(const QMimeData* mimeData);
    // Where a new text area for pasted text goes: the place for a new area,
    // moved by the cascade of the active page; invalid when that lies
    // beside every page.
    KXPhotoFunPosition calculatePosititonForNewAreaTextOfClipBoardTextContent();

    QHash<KXPage*, int> myPagesToInsertationTimes;
    QPointer<KXAreaAbstract> myLastPastedTextArea;
    KXFotoSafeContainer* mySafeContainer;
};
