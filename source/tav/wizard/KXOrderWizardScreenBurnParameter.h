#pragma once

#include "KXOrderWizardScreenCDBranch.h"

class KXCDBurnHelper;
class KXCDBurner;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// Where a store-disc order goes: one of the registered disc burners with
// its write speed, or the image writer with the place of the ISO image.
// It can rescan for burners. On Next it prepares the chosen burner and
// hands a burn helper to the processing screen (burnerChanged). An
// existing image is only replaced once the new one is complete.
class KXOrderWizardScreenBurnParameter : public KXOrderWizardScreenCDBranch
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenBurnParameter(KXOrderWizard* wizard);

    bool atNext() override;
    bool atShow() override;
    bool appropriate() override;
    bool checkIntegrity() override;
    // False for an empty path, else whether the folder holding it exists.
    virtual bool filePathExists(const QString& path);

    KXCDBurner* currentBurner() const;
    QString isoFileLocation() const;
    // 0 without a burner or while no speed can be chosen.
    int getSpeed();
    void fillBurnerBox();
    void fillSpeedBox();

    QComboBox* burnerBox() const { return myBurnerBox; }
    QComboBox* speedBox() const { return mySpeedBox; }
    QLabel* speedLabel() const { return mySpeedLabel; }
    QLineEdit* isoPathField() const { return myIsoPathField; }
    QStackedWidget* optionsStack() const { return myOptionsStack; }

signals:
    void burnerChanged(const KXCDBurnHelper& helper);

public slots:
    void speedSelected(int index);
    void selectIsoTarget();
    void burnerSelected(int index);
    void rescanCDBurner();

private:
    QWidget* createBurnerBlock(QWidget* parent);
    QWidget* createIsoBlock(QWidget* parent);
    QWidget* createSpeedBlock(QWidget* parent);
    // The image can take the place of whatever lies at the path.
    static bool canReplace(const QString& path);

    QLabel* mySpeedLabel = nullptr;
    QComboBox* mySpeedBox = nullptr;
    QComboBox* myBurnerBox = nullptr;
    QPushButton* myRescanButton = nullptr;
    QLabel* myIsoLabel = nullptr;
    QLineEdit* myIsoPathField = nullptr;
    QPushButton* myIsoSearchButton = nullptr;
    QStackedWidget* myOptionsStack = nullptr;
};
