#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>

class QProgressDialog;
class QWidget;

// A modal progress dialog with a title and a number of steps.
class KXProgressDialogController : public QObject
{
    Q_OBJECT

public:
    explicit KXProgressDialogController(QObject* parent = nullptr);
    ~KXProgressDialogController() override;

    void openProgress(const QString& title, int steps, QWidget* parent = nullptr, bool cancelable = true);
    void removeCancelAndCloseButtons();
    void setProgress(int step);
    void advance();
    int progress() const { return myStep; }
    bool wasCancelled() const;
    void closeProgress(int delayMilliseconds = 0);
    bool isOpen() const { return myDialog != nullptr; }
    // Whether the open dialog still offers to cancel.
    bool isCancelable() const;
    // The titles of the dialogs opened in this process, in order, so that
    // a test sees which progress a piece of work showed.
    static QStringList openedTitles();
    static void clearOpenedTitles();

public slots:
    // As the dialog's cancel button does.
    void cancel();

signals:
    // After each step, so that an observer can react while the work goes on.
    void progressChanged(int step);

private:
    QPointer<QProgressDialog> myDialog;
    int myStep = 0;
};
