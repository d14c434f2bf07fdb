/*
 * A dialog with a snapshot of the log, which changes only when updateContent() is called.
 */
#pragma once

#include <QDialog>

class QPlainTextEdit;

// Shows the program's log file.
class KXLoggerView : public QDialog
{
    Q_OBJECT

public:
    explicit KXLoggerView(QWidget* parent = nullptr);
    void updateContent();
    QString content() const;

private:
    QPlainTextEdit* myText;
};
