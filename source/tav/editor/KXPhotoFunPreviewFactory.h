#pragma once

class KXGraphicsPagesView;
class KXPhotoFunPreviewController;
class QDialog;
class QWidget;

// Builds the preview dialog: the read-only canvas over a row of the page
// numbers and the zoom and page buttons.
class KXPhotoFunPreviewFactory
{
public:
    static QDialog* createDialog(QWidget* parent, KXPhotoFunPreviewController* controller);
    static KXGraphicsPagesView* createPreviewArea(QWidget* parent, KXPhotoFunPreviewController* controller);
};
