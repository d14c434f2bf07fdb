#pragma once

#include "KXDialog.h"

class QCheckBox;
class QPushButton;
class QStackedWidget;
class QTextEdit;

// Asks the user to rate the service with one of three smileys. A sad or
// neutral rating leads to a page for a comment and a contact wish, a happy
// one to a thank-you page with the link to the store's rating.
class KXUserSatisfactionDialog : public KXDialog
{
    Q_OBJECT

public:
    // Layout variant 2 puts the happy smiley left, any other the sad one.
    KXUserSatisfactionDialog(QWidget* parent, int layoutVariant);

    int direction() const { return myLayoutVariant; }
    // 0 none yet, 1 sad, 2 neutral, 3 happy.
    int happyNess() const { return myHappyNess; }
    // Chooses a rating as its smiley would (for answering without a window).
    void setHappyNess(int happiness);
    QString userComment() const;
    void setUserComment(const QString& comment);
    bool requestAnswerFromSupport() const;
    void setRequestAnswerFromSupport(bool request);
    QPushButton* smileyButton(int happiness) const;
    QWidget* currentPage() const;

    // Runs the dialog through the program's prompts; the result is also
    // kept as result().
    int execDialog();

public slots:
    void iAmSad();
    void iAmNeutral();
    void iAmHappy();

private:
    QWidget* createIntroPage();
    QWidget* createFeedbackPage();
    QWidget* createHappyPage();
    void showFeedbackPage();

    QPushButton* mySad;
    QPushButton* myNeutral;
    QPushButton* myHappy;
    QWidget* myIntroPage = nullptr;
    QWidget* myFeedbackPage = nullptr;
    QWidget* myHappyPage = nullptr;
    QStackedWidget* myPages = nullptr;
    QTextEdit* myComment = nullptr;
    QCheckBox* myContact = nullptr;
    int myHappyNess = 0;
    int myLayoutVariant;
};
