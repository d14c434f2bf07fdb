#pragma once

#include <QFrame>

class QLabel;

// Base of the help pop-ups of the calendar design filter: a headline, a
// rich text and, for some, a tip below. The name is the headline, kept
// for the usage line written when the pop-up shows.
class KXCalendarDesignSelectionInfoWidget : public QFrame
{
    Q_OBJECT

public:
    explicit KXCalendarDesignSelectionInfoWidget(QWidget* parent);

    QString name() const { return myName; }

protected:
    QLabel* createLabel(const QString& text);
    QLabel* createHeadline(const QString& text);
    void createWidget(const QString& headline, const QString& text);
    QWidget* createFooter(const QString& text);
    void createWidgetWithFooter(const QString& headline, const QString& text, const QString& footer);
    void setName(const QString& name) { myName = name; }
    void showEvent(QShowEvent* event) override;

private:
    QString myName;
};
