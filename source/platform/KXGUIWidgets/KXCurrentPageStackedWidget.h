#pragma once

#include <QStackedWidget>

// A stacked widget as large as the page it shows, not as its largest page:
// below a short page no room is kept for a taller one that is hidden (a
// scrolled view would end in an empty stretch).
class KXCurrentPageStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit KXCurrentPageStackedWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The shown page's hint of that kind, at least its minimum size.
    QSize pageHint(QSize (QWidget::*hint)() const) const;
};
