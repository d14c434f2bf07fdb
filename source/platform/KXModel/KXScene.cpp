#include "KXScene.h"

#include "KXAreaAbstract.h"
#include "KXModel.h"
#include "KXPage.h"

#include <QPainter>

KXPage* KXScene::addPage(int pageType)
{
    auto* page = new KXPage(pageType, this);
    myPages.append(page);
    return page;
}

KXModel* KXScene::model() const
{
    return qobject_cast<KXModel*>(parent());
}

KXArticle KXScene::article() const
{
    KXModel* owner = model();
    return owner ? owner->article() : KXArticle::null();
}

void KXScene::setContentAllowed(bool masks, bool cliparts, bool backgrounds)
{
    myMasksAllowed = masks;
    myClipartsAllowed = cliparts;
    myBackgroundsAllowed = backgrounds;
}

int KXScene::index() const
{
    KXModel* owner = model();
    return owner ? owner->scenes().indexOf(const_cast<KXScene*>(this)) : -1;
}

QSize KXScene::usableSize() const
{
    qreal width = 0;
    qreal height = 0;
    for (const KXPage* page : myPages) {
        width += page->size().width();
        height = qMax(height, page->size().height());
    }
    return QSizeF(width, height).toSize();
}

KXAreaAbstractList KXScene::areas() const
{
    KXAreaAbstractList result;
    for (const KXPage* page : myPages)
        result += page->areas();
    return result;
}

KXAreaAbstractList KXScene::qrCodeAreas(const KXFoto& foto) const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : areas().filter(KXAreaQRCode)) {
        if (KXFoto(area->content()) == foto)
            result << area;
    }
    return result;
}

QImage KXScene::renderIntoImage(const QSize& size, int renderingRule) const
{
    Q_UNUSED(renderingRule)
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QSize whole = usableSize();
    if (whole.isEmpty())
        return image;
    QPainter painter(&image);
    painter.scale(qreal(size.width()) / whole.width(), qreal(size.height()) / whole.height());
    qreal left = 0;
    for (const KXPage* page : myPages) {
        for (const KXAreaAbstract* area : page->areas()) {
            const QColor color = area->customColor().isValid() ? area->customColor() : QColor(Qt::gray);
            painter.fillRect(area->rect().translated(left, 0), color);
        }
        left += page->size().width();
    }
    return image;
}
