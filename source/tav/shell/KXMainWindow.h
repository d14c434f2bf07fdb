#pragma once

#include "KXSingleton.h"

#include <QMainWindow>
#include <QTimer>

// The program's one top-level window: its caption, keeping itself inside
// its screen, a statistics line for every move and resize, and the checks
// before the program closes.
class KXMainWindow : public QMainWindow, public KXSingleton<KXMainWindow>
{
    Q_OBJECT
    friend class KXSingleton<KXMainWindow>;

public:
    void setWindowCaption(const QString& caption);
    static QString composeCaption(const QString& caption);
    void checkWindowGeometrySoon();
    // A check that fits the window into its screen is due within a second.
    bool windowGeometryCheckPending() const { return myGeometryTimer.isActive(); }
    QRect availableGeometry() const;
    QRect findFittingRect() const;
    // The fitting geometry for a frame, a window geometry and a screen area.
    static QRect findFittingRect(const QRect& frame, const QRect& window, const QRect& available);
    bool weAreBiggerThanOurScreen() const;
    void repolishStyle();
    bool checkRunningUploads() const;
    bool thereAreUnfinishedUploads() const;
    bool checkCart() const;
    bool leaveApplication() const;
    bool leaveCurrentMode() const;

public slots:
    void quitRequested();
    void checkWindowGeometry();
    void updateWindowTitle(const QString& theTitle);
    void enableSkinAutomation(bool on);

signals:
    void aboutToCloseApplication();
    void resizing(QSize newSize);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void setupInstance() override;

private:
    KXMainWindow();
    QTimer myGeometryTimer;
};
