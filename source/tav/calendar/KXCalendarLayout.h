#pragma once

#include <QList>
#include <QWidget>

class KXCalendariumFlow;
class KXToolButton;

// Five toggle buttons filtering calendar designs by the layout of their
// calendarium: Block, Liste, Linear, Familie, 3-Monat, one flow bit each.
// All checked is the same as none checked: every flow passes.
class KXCalendarLayout : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendarLayout(QWidget* parent = nullptr);

    bool blockChecked() const;
    bool listChecked() const;
    bool linearChecked() const;
    bool familyChecked() const;
    bool monthChecked() const;
    bool ignoreFlow() const;
    bool isChecked(const KXCalendariumFlow& flow) const;
    void checkButtons(const KXCalendariumFlow& flow);
    void resetButtons();

    // In table order: Block, Liste, Linear, Familie, 3-Monat.
    QList<KXToolButton*> buttons() const { return myButtons; }

signals:
    void onLayoutChanged();

private:
    KXToolButton* createButton(const QString& text, const QString& iconId);
    void logClick(bool on);

    QList<KXToolButton*> myButtons;
};
