#include "KXAreaAbstract.h"

#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

#include <QPointer>

namespace {
// Records the change with the product's undo history, or applies it at
// once for an area that belongs to no product.
template <class T>
void change(KXAreaAbstract* area, const T& oldValue, const T& newValue, std::function<void(const T&)> apply)
{
    if (oldValue == newValue)
        return;
    KXModel* model = area->model();
    if (!model) {
        apply(newValue);
        return;
    }
    model->undoController()->record(new KXPropertyCommand<T>(model, oldValue, newValue, std::move(apply)));
}
}

KXPage* KXAreaAbstract::page() const
{
    return qobject_cast<KXPage*>(parent());
}

KXModel* KXAreaAbstract::model() const
{
    KXPage* owner = page();
    return owner ? owner->model() : nullptr;
}

void KXAreaAbstract::setRect(const QRectF& rect)
{
    QPointer<KXAreaAbstract> self(this);
    change<QRectF>(this, myRect, rect, [self](const QRectF& value) {
        if (self) {
            self->myRect = value;
            emit self->areaChanged();
        }
    });
}

void KXAreaAbstract::setAngle(int angle)
{
    QPointer<KXAreaAbstract> self(this);
    change<int>(this, myAngle, angle, [self](const int& value) {
        if (self) {
            self->myAngle = value;
            emit self->areaChanged();
        }
    });
}

void KXAreaAbstract::setContent(const QString& content)
{
    QPointer<KXAreaAbstract> self(this);
    change<QString>(this, myContent, content, [self](const QString& value) {
        if (self) {
            self->myContent = value;
            emit self->areaChanged();
        }
    });
}

void KXAreaAbstract::setDecoration(const KXAreaDecoration& decoration)
{
    QPointer<KXAreaAbstract> self(this);
    change<KXAreaDecoration>(this, myDecoration, decoration, [self](const KXAreaDecoration& value) {
        if (self) {
            self->myDecoration = value;
            emit self->areaChanged();
        }
    });
}

void KXAreaAbstract::setTextType(int textType)
{
    QPointer<KXAreaAbstract> self(this);
    change<int>(this, myTextType, textType, [self](const int& value) {
        if (self) {
            self->myTextType = value;
            emit self->areaChanged();
        }
    });
}

void KXAreaAbstract::setMask(const QString& maskId)
{
    QPointer<KXAreaAbstract> self(this);
    change<QString>(this, myMask, maskId, [self](const QString& value) {
        if (self) {
            self->myMask = value;
            emit self->areaChanged();
        }
    });
}

QRectF KXAreaAbstract::rectInModel() const
{
    KXPage* owner = page();
    KXScene* doublePage = owner ? owner->scene() : nullptr;
    if (!doublePage)
        return myRect;
    return myRect.translated(doublePage->offsetBetween(doublePage->leftPage(), owner));
}

void KXAreaAbstract::applyGeometry(const QRectF& rect, int angle)
{
    if (rect == myRect && angle == myAngle)
        return;
    myRect = rect;
    myAngle = angle;
    emit areaChanged();
}

void KXAreaAbstract::applyContentZoom(double levels)
{
    myContentZoom = levels;
    emit areaChanged();
}

void KXAreaAbstract::applyContentRotation(int degrees)
{
    myContentRotation = KXAngle(degrees).degrees();
    emit areaChanged();
}

uint KXAreaAbstract::nextAreaId()
{
    static uint lastId = 0;
    return ++lastId;
}

void KXAreaAbstract::applySetting(const QString& name, const QVariant& value)
{
    if (mySettings.value(name) == value && mySettings.contains(name) == value.isValid())
        return;
    if (value.isValid())
        mySettings.insert(name, value);
    else
        mySettings.remove(name);
    emit areaChanged();
}

void KXAreaAbstract::setUsesSpotColor(bool uses)
{
    QPointer<KXAreaAbstract> self(this);
    change<bool>(this, myUsesSpotColor, uses, [self](const bool& value) {
        if (self) {
            self->myUsesSpotColor = value;
            emit self->areaChanged();
        }
    });
}

bool KXAreaAbstract::mayBeSavedByUser() const
{
    return !(page() && page()->isLocked());
}

bool KXAreaAbstract::mayBeDeletedNow() const
{
    return !(page() && page()->isLocked());
}

void KXAreaAbstract::insertText(const QString& text)
{
    const QString now = content();
    const int at = myTextCursor < 0 ? now.size() : qMin(myTextCursor, now.size());
    setContent(now.left(at) + text + now.mid(at));
    myTextCursor = at + text.size();
}
