#pragma once

#include "KXPreferencesBox.h"

class KXAreaSettingController;
class KXEditorSettings;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

// Automatic image optimisation by the lab, and switching it on or off for
// the photos of the open product at once.
class KXPreferencesABK : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesABK(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;
    void updateABOToolButtons();
    KXEditorSettings* config() const;
    KXAreaSettingController* areaSettingController() const;

public slots:
    void enableAboForAllFotos();
    void disableAboForAllFotos();

protected:
    // Whether the open product has photos whose optimisation usage shares
    // a bit with the indicator; false without a product.
    virtual bool existFotoAreasWithABOSettings(int indicator) const;
    virtual void setABOStatusForFotosLike(int indicator, bool on);

private:
    QCheckBox* myNewPhotos;
    QCheckBox* myLabRedEye;
    QComboBox* myPhotoEditorRule;
    QToolButton* myEnableForAll;
    QToolButton* myDisableForAll;
    QLabel* myInsertedPhotos;
};
