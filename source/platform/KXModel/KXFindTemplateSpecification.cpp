/*
 * Offers a menu action for a pair of content kind and page position and decides whether it is
 * shown and enabled for a scene. The two text lookups also define the known kinds and positions,
 * because an empty text makes makesSense() fail. The tests build on each other: enabled requires
 * visible, and visible requires makesSense().
 */
#include "KXFindTemplateSpecification.h"

#include "KXPage.h"
#include "KXScene.h"

#include <QAction>

namespace {
const int LEFT = 1;
const int RIGHT = 2;
const int SINGLE = 8;
const int TOP = 16;
const int BOTTOM = 32;

QString kindName(KXJigType jigType)
{
    switch (jigType) {
    case 8:
        return QStringLiteral("Layout");
    case 1:
        return QStringLiteral("Hintergrund");
    case 2048:
        return QStringLiteral("Designstil");
    case 4096:
        return QStringLiteral("Buchvorlage");
    // The empty text is the mark of an unknown kind that makesSense() tests for, so a new kind
    // needs its text here first.
    default:
        return QString();
    }
}

QString pageName(int pageAlignment)
{
    switch (pageAlignment) {
    case LEFT:
        return QStringLiteral("linken Seite");
    case RIGHT:
        return QStringLiteral("rechten Seite");
    case SINGLE:
        return QStringLiteral("Seite");
    case TOP:
        return QStringLiteral("oberen Seite");
    case BOTTOM:
        return QStringLiteral("unteren Seite");
    default:
        return QString();
    }
}
}

bool KXFindTemplateSpecification::makesSense() const
{
    if (kindName(myJigType).isEmpty() || pageName(myPageAlignment).isEmpty())
        return false;
    // Kind 2048 with position 8 has both texts, yet it is refused here.
    if (myJigType == 2048 || myJigType == 4096)
        return myPageAlignment == LEFT || myPageAlignment == RIGHT;
    return true;
}

QAction* KXFindTemplateSpecification::createAction() const
{
    // The action has no parent, so the caller takes ownership. Kind 8 at position 1 reads "Layout
    // der linken Seite finden" and is named findTemplate_8_1.
    auto* action = new QAction(QStringLiteral("%1 der %2 finden").arg(kindName(myJigType), pageName(myPageAlignment)));
    action->setObjectName(QStringLiteral("findTemplate_%1_%2").arg(myJigType).arg(myPageAlignment));
    return action;
}

bool KXFindTemplateSpecification::actionShouldBeVisible(const KXScene* scene) const
{
    if (!scene || !makesSense())
        return false;
    const int pages = scene->pages().size();
    switch (myPageAlignment) {
    case LEFT:
    case RIGHT:
        return pages == 2;
    case SINGLE:
        return pages == 1;
    // TOP and BOTTOM can pass makesSense() but end here.
    default:
        return false;
    }
}

bool KXFindTemplateSpecification::actionShouldBeEnabled(const KXScene* scene) const
{
    // This also catches a null scene before its pages are asked for.
    if (!actionShouldBeVisible(scene))
        return false;
    // A page without areas shows no template worth finding.
    const KXPage* page = myPageAlignment == RIGHT ? scene->rightPage() : scene->leftPage();
    return page && !page->areas().isEmpty();
}

bool KXFindTemplateSpecification::isFirstPage() const
{
    return myPageAlignment == LEFT || myPageAlignment == SINGLE || myPageAlignment == TOP;
}

int KXFindTemplateSpecification::templateLayerType() const
{
    switch (myJigType) {
    case 8:
        return 512;
    case 1:
        return 1;
    case 2048:
        return 124;
    case 4096:
        return 0x1DFE;
    default:
        return 0;
    }
}
