#pragma once

#include <QFrame>

// Shown over the design list when no design passes the filters; its button
// asks for every design again.
class KXNoCalendarMatchesWidget : public QFrame
{
    Q_OBJECT

public:
    explicit KXNoCalendarMatchesWidget(QWidget* parent = nullptr);

signals:
    void showAllClicked();
};
