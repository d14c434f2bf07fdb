#pragma once

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

// The list of the user's own entries of the edited calendar, with a row to
// add one (date and text) and a button to remove the selected one.
class KXCalendarEventListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendarEventListWidget(QWidget* parent = nullptr);
    QListWidget* list() const { return myList; }
    QDateEdit* dateEdit() const { return myDate; }
    QLineEdit* textEdit() const { return myText; }

public slots:
    void addEntry();
    void removeSelectedEntry();
    void refresh();

signals:
    void calendarEventAdded();

private:
    QListWidget* myList;
    QDateEdit* myDate;
    QLineEdit* myText;
    QPushButton* myAdd;
    QPushButton* myRemove;
};
