#include "KXAreaAbstract.h"

#include "KXModel.h"
#include "KXPage.h"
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
