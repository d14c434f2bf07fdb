#pragma once

#include <QLabel>
#include <QPixmap>

class KXArticle;
class KXOrderPositionAddOnPixmapOverlay;

// The small picture at the start of an add-on row: an icon by the add-on's
// class, darkened under the mouse; a left click shows it large over the
// central widget.
class KXOrderPositionAddOnPixmap : public QLabel
{
    Q_OBJECT

public:
    KXOrderPositionAddOnPixmap(QWidget* parent, const KXArticle& addOn);

    void setAddOnPixmap(const KXArticle& addOn);
    void setAddOnPixmap(const QPixmap& picture);
    QString detectIconName(const KXArticle& addOn) const;
    void showOverlay();

    QPixmap normalPixmap() const { return myPixmap; }
    QPixmap hoverPixmap() const { return myHoverPixmap; }
    KXOrderPositionAddOnPixmapOverlay* overlay() const { return myOverlay; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap myPixmap;
    QPixmap myHoverPixmap;
    KXOrderPositionAddOnPixmapOverlay* myOverlay = nullptr;
};
