#pragma once

#include "KXFotoDelegate.h"

// Draws step 2's list: an event's header as a band over the whole width of
// the list (its name and number of photos; a click edits the name), and
// the photos as the photo browser does.
class KXImporterEventDelegate : public KXFotoDelegate
{
    Q_OBJECT

public:
    using KXFotoDelegate::KXFotoDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    static bool isHeader(const QModelIndex& index);
    static QRect nameRect(const QRect& band, const QFontMetrics& metrics);
};
