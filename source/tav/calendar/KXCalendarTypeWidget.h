#pragma once

#include <QWidget>

class KXCheckBox;
class KXLabel;

// The two kinds of calendar designs as filter boxes, each with the number
// of designs offered: "Designkalender" (fixed calendarium) and "Frei
// gestaltbare Kalender". With neither box checked both kinds pass.
class KXCalendarTypeWidget : public QWidget
{
    Q_OBJECT

public:
    // Callers may hand any number (checkCalendarType), hence the fixed base.
    enum Type : int { Creative = 1, Design = 2 };

    explicit KXCalendarTypeWidget(QWidget* parent = nullptr);

    bool creativeChecked() const;
    bool designChecked() const;
    void setCreativeCalenderCount(int count);
    void setDesignCalenderCount(int count);
    void updateUI() const;
    QString creativeCalendarText() const;
    QString designCalendarText() const;

    KXCheckBox* creativeBox() const { return myCreativeBox; }
    KXCheckBox* designBox() const { return myDesignBox; }
    KXLabel* creativeLabel() const { return myCreativeLabel; }
    KXLabel* designLabel() const { return myDesignLabel; }

public slots:
    void setCreativeChecked(bool checked);
    void setDesignChecked(bool checked);
    void logCreativeChecked(bool checked);
    void logDesignChecked(bool checked);
    void logThis();

signals:
    void onTypeChanged();

private:
    KXCheckBox* myCreativeBox;
    KXCheckBox* myDesignBox;
    KXLabel* myCreativeLabel;
    KXLabel* myDesignLabel;
    int myCreativeCount = 0;
    int myDesignCount = 0;
};
