#pragma once

#include <QWidget>

// The embedded photo editor: shows the photos handed to it; asks the
// program for preferences and help and tells it its window title.
class KXFotoEditorWidget : public QWidget
{
    Q_OBJECT

public:
    KXFotoEditorWidget(const QString& editorName, QWidget* parent = nullptr);
    QString editorName() const { return myName; }
    void setToolsVisible(bool visible) { myToolsVisible = visible; }
    bool toolsVisible() const { return myToolsVisible; }

signals:
    void startPreferences();
    void startHelp();
    void changeWindowTitle(QString title);
    void closing();

private:
    QString myName;
    bool myToolsVisible = false;
};
