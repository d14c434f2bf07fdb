#pragma once

#include "KXDecision.h"
#include "KXRequest.h"
#include "KXRequestDiskAccess.h"
#include "KXSingleton.h"

#include <QStringList>

class KXCoupon;
class KXNetworkingError;

// The program's common prompts: each operation shows one modal German box
// and turns the answer into a plain result.
class KXRequestCommon : public KXRequest, public KXSingleton<KXRequestCommon>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestCommon>;

public:
    bool askOverWriteIso(const QString& path);
    bool retryFormBasedPayment();
    bool insertBlankCD(int megabytes);
    // Positions of the cart file not taken into the cart ("position: reason"),
    // at most MAX_LISTED_FOTOS by name, and where the file lies unchanged.
    void showRestoreCartFailedWarning(const QStringList& leftOut, const QString& keptFile);
    // The cart file could not be read at all: it lies unchanged at keptFile.
    // The reason, when known, says what is wrong with the file.
    void warnCartFileUnreadable(const QString& keptFile, const QString& reason = QString());
    bool askRemoveImagesFromOrderOK();
    bool askRemoveSomeImagesFromOrderOK(const QString& names);
    bool askRemoveFromOrderOK();
    bool askRemoveSlipcaseFromOrderOK();
    bool askEditAndRemoveSlipcase();
    bool askAddSlipcase();
    void showDOIFailureMessage();
    void passwordRequestEmailMissing();
    void showSendNewPasswordDialog(const QString& eMail);
    void passwordRequestSuccessful(const QString& eMail);
    void warnShipmentAdditionalFieldEmpty();
    void warnNoPaymentMethodSelected();
    void showDuplicateCouponCodeWarning(const QString& code);
    bool askRedeemCouponCode(const QString& code);
    void warnUnusedCoupon(const KXNetworkingError& error, const QString& code, const KXCoupon& coupon);
    bool askChangeToPremium();
    bool askChangeToStandard();
    bool reallyQuit(bool& saveCart);
    KXDecision sendCrashLogQuestion();
    bool settingsHaveBeenReset();
    void askForUserSatisfactionFeedbackIfNecessary(const QString& orderIds, const QString& eMail);
    void warningNoQTPatches();
    // Once per opened project: the photos it uses that are missing, cannot
    // be read or are damaged, each named once (at most MAX_LISTED_FOTOS of
    // each kind by name).
    void warnProblemFotos(const KXFotoProblems& problems);
    static constexpr int MAX_LISTED_FOTOS = KXRequestDiskAccess::MAX_LISTED_FOTOS;
    void warnDataFolderNotWritable(const QString& folder);
    // A second start found the data folder held by a program that did not
    // take its start-up files (holder: "tav (Prozess 1234)", may be empty).
    void warnProgramRunningWithDataFolder(const QString& folder, const QString& holder);
    // In the running program: a second start came here instead.
    void informLaterStartHandedOver(const QString& folder);

    bool feedbackAsked() const { return myFeedbackAsked; }
    static QStringList generateValidArticleNameList(const QList<int>& articleIds);

public slots:
    void showPleaseOpenURLManually(QString link);
    void warnISOFileSizeOverCapacity();

protected:
    void setupInstance() override;

private:
    KXRequestCommon() = default;
    bool qualityChangeQuestion(const QString& title, const QString& text, const QString& firstLabel,
                               const QString& firstDescription, const QString& secondLabel,
                               const QString& secondDescription);
    bool determineNecessityForFeedbackDialog() const;

    bool myFeedbackAsked = false;
};
