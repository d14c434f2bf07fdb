#pragma once

#include "KXDisclosureType.h"

#include <QWidget>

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

public slots:
    void disclose(bool open);

signals:
    void disclosed(bool open);

private:
    KXDisclosureType myType;
    QToolButton* myHeader;
    QWidget* myContent;
    QWidget* myFinishLine = nullptr;
};
