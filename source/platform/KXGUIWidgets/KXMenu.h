#pragma once

#include <QFileInfo>
#include <QMenu>

// A menu whose entries may stand for files: an entry whose data is a path
// announces that file when it is chosen.
class KXMenu : public QMenu
{
    Q_OBJECT

public:
    explicit KXMenu(QWidget* parent = nullptr);

signals:
    void fileInfoTriggered(QFileInfo file);
};
