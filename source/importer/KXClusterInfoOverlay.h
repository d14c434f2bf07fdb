#pragma once

#include "KXOverlayFrame.h"

class QLabel;
class QPushButton;

// Explains the event grouping over the whole importer window: a heading,
// three pictures with their descriptions, a close button and "OK". Either
// button closes it; the window shows it again when asked.
class KXClusterInfoOverlay : public KXOverlayFrame
{
    Q_OBJECT

public:
    enum InfoNumber { InfoEvents = 0, InfoSlider = 1, InfoFolders = 2 };

    explicit KXClusterInfoOverlay(QWidget* parent);

    QLabel* heading() const { return myHeading; }
    QLabel* description(InfoNumber number) const;
    QPushButton* okButton() const { return myOkButton; }
    QPushButton* closeButton() const { return myCloseButton; }
    // Covers the parent window whole.
    void coverParent();

private:
    QWidget* createContentFrame();
    QLabel* createHeading(QWidget* parent);
    QLabel* createInfoPixmap(InfoNumber number, QWidget* parent) const;
    QLabel* createInfoDescription(InfoNumber number, QWidget* parent);
    QPushButton* createOkButton(QWidget* parent);
    QPushButton* createCloseButton(QWidget* parent);

    QLabel* myHeading = nullptr;
    QLabel* myDescriptions[3] = {nullptr, nullptr, nullptr};
    QPushButton* myOkButton = nullptr;
    QPushButton* myCloseButton = nullptr;
};
