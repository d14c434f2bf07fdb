#pragma once

#include "KXAreaAbstractList.h"
#include "KXArticle.h"

#include <QObject>
#include <QPointer>

class KXGraphicsAdorner;
class KXGraphicsPagesView;
class KXModel;
class KXPage;
class KXScene;

// Base of the editor's sub-controllers that keep the product: they learn
// it through setModel and ask everything else of the editor when needed.
class KXPhotoFunSubController : public QObject
{
    Q_OBJECT

public:
    explicit KXPhotoFunSubController(QObject* parent = nullptr) : QObject(parent) {}
    virtual void setModel(KXModel* model);
    KXModel* model() const;

    KXGraphicsPagesView* graphicsPagesView() const;
    KXAreaAbstract* activeArea() const;
    KXPage* activePage() const;
    KXAreaAbstractList selectedAreas() const;
    QList<KXPage*> visiblePages() const;
    KXScene* currentScene() const;
    // The handles of the current double page; none without one.
    KXGraphicsAdorner* currentAdorner() const;
    KXArticle article() const;

private:
    QPointer<QObject> myModel;
};
