#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;

// Asks how satisfied the user is (sad, neutral, happy), for a comment and
// whether support should answer.
class KXUserSatisfactionDialog : public QDialog
{
    Q_OBJECT

public:
    KXUserSatisfactionDialog(QWidget* parent, int direction);

    int direction() const { return myDirection; }
    // 0 none, 1 sad, 2 neutral, 3 happy.
    int happyNess() const;
    void setHappyNess(int happiness);
    QString userComment() const;
    void setUserComment(const QString& comment);
    bool requestAnswerFromSupport() const;
    void setRequestAnswerFromSupport(bool request);

    // Runs the dialog modally (or lets the prompt answerer fill it in).
    int execDialog();

private:
    int myDirection;
    QButtonGroup* myHappiness;
    QPlainTextEdit* myComment;
    QCheckBox* myContact;
};
