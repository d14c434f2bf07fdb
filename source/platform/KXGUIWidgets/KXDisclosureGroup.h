#pragma once

#include "KXDisclosureType.h"

#include <QWidget>

class QCheckBox;
class QToolButton;

// A collapsible section of a panel: a header button over a content widget.
// It opens in the state remembered for its type and remembers every change.
class KXDisclosureGroup : public QWidget
{
    Q_OBJECT

public:
    // withFinishLine: a thin line closes the section below its content.
    KXDisclosureGroup(const KXDisclosureType& type, QWidget* parent, bool withFinishLine);
    KXDisclosureType type() const { return myType; }
    QWidget* contentWidget() const { return myContent; }
    bool isDisclosed() const;
    bool hasFinishLine() const { return myFinishLine != nullptr; }
    // A checkable group switches what it describes on and off with a box
    // in its header; it starts unchecked.
    void setCheckable(bool checkable);
    bool isCheckable() const { return myCheck != nullptr; }
    bool isChecked() const;
    // An inactive group stays visible and can be opened, but its check box
    // and content take no input: what it describes does not apply.
    void setActive(bool active);
    bool isActive() const { return myActive; }
    // A section that continues the one above it shows no header.
    void setHeaderVisible(bool visible);
    // A thin line for the content, separating parts of it.
    static QWidget* createFinishLine(QWidget* parent);

public slots:
    void disclose(bool open);
    void setChecked(bool checked);

signals:
    void disclosed(bool open);
    void toggled(bool on);

private:
    KXDisclosureType myType;
    QToolButton* myHeader;
    QWidget* myContent;
    QWidget* myFinishLine = nullptr;
    QCheckBox* myCheck = nullptr;
    bool myActive = true;
};
