#pragma once

#include <QDialog>

class QCheckBox;
class QVBoxLayout;
class QWidget;

// An information window: content above, a footer with the choice whether
// to show the window next time, and a close button.
class KXInfoWindowDialogBase : public QDialog
{
    Q_OBJECT

public:
    explicit KXInfoWindowDialogBase(QWidget* parent);

    void setFooterVisible(bool visible);
    bool footerVisible() const;
    bool showWindowInfoDialogNextTime() const;
    void setShowWindowInfoDialogNextTime(bool show);

protected:
    QVBoxLayout* contentLayout() const { return myContent; }

private:
    QVBoxLayout* myContent;
    QWidget* myFooter;
    QCheckBox* myDontShowAgain;
};
