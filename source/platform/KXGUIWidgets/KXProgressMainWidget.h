#pragma once

#include <QProgressBar>

// The headline's progress display of background work; hidden while idle.
class KXProgressMainWidget : public QProgressBar
{
    Q_OBJECT

public:
    explicit KXProgressMainWidget(QWidget* parent = nullptr) : QProgressBar(parent)
    {
        setObjectName(QStringLiteral("ProgressMainWidget"));
        setMaximumWidth(160);
        hide();
    }
};
