/*
 * Declares a menu screen whose links are told apart by number: the mapper turns a button into its
 * number, and the hash turns the number into a screen.
 */
#pragma once

#include "KXOrderWizardScreen.h"

#include <QHash>
#include <QSignalMapper>

class KXLoopedOrderWizard;
class KXOrderWizardScreenTrampolinTarget;
class QVBoxLayout;

// The start screen of the my-account wizard: one link per task, each
// leading to its target screen; every target leads back here.
class KXOrderWizardScreenTrampolin : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    // The values serve as mapper ids and hash keys, so they must differ from each other.
    enum TrampolinTarget {
        PASSWORD = 1,
        ADDRESS = 2,
        LOGIN_EMAIL = 3,
        NOTIFICATIONS = 4,
        PHOTO_PACKS = 5,
        DELETE_ACCOUNT = 6,
        DELETE_PAYMENT_DATA = 7,
        ORDERS = 8
    };
    Q_ENUM(TrampolinTarget)

    explicit KXOrderWizardScreenTrampolin(KXLoopedOrderWizard* wizard);

    void addLink(TrampolinTarget target, KXOrderWizardScreenTrampolinTarget* targetScreen, const QString& title,
                 const QString& description, const QString& objectName);
    bool atShow() override;

signals:
    // Takes the general screen type, so the receiver needs to know nothing about targets.
    void pleaseGoto(KXOrderWizardScreen* screen);

public slots:
    void showScreen(int target);

private:
    QWidget* createCommandLinkBox(QWidget* parent);

    QWidget* myLinkArea = nullptr;
    QVBoxLayout* myLinkLayout = nullptr;
    QSignalMapper myMapper;
    // Keyed by TrampolinTarget as int. The screens are only pointed to and never deleted here.
    QHash<int, KXOrderWizardScreenTrampolinTarget*> myTargets;
};

Q_DECLARE_METATYPE(KXOrderWizardScreenTrampolin::TrampolinTarget)
