#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

class KXPasswordQualityDisplayWidget;

// A target of the my-account wizard: the current password, a new one and
// its repetition. A rating widget judges the new password while it is
// typed; the page lists what is still wrong.
class KXOrderWizardScreenMyAccountChangePassword : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    // The conditions a change must meet; the last is only a hint.
    enum KXPasswordValidChangesType {
        CURRENT_PASSWORD_MATCHES = 0,
        NEW_PASSWORD_TYPED = 1,
        REPETITION_MATCHES = 2,
        NEW_DIFFERS_FROM_CURRENT = 3
    };

    explicit KXOrderWizardScreenMyAccountChangePassword(KXOrderWizard* wizard);

    bool atShow() override;
    void atBack() override;
    bool atNext() override;
    bool checkIntegrity() override;

signals:
    void changePasswordQualityData(const QString& password, const QString& email, const QString& firstName,
                                   const QString& lastName);
    void setPasswordHint(const QString& hint);

public slots:
    void updatePasswordHint(const QString& improvementHints);

private:
    QWidget* createPasswordWidget(QWidget* parent);
    void clearInput();
    bool fulfills(KXPasswordValidChangesType type) const;
    bool hasValidChanges() const;
    QString hints() const;

    KXPasswordQualityDisplayWidget* myQualityWidget = nullptr;
};
