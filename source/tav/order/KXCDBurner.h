#pragma once

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

// Base of the disc burners: objects that pack an order folder into an ISO
// image and, for a drive, write the image to a disc. The process-wide list
// holds the burners found on this machine; it does not own them.
//
// Steps a burner reports (beginAction/endAction): 2 the image, 4 laser
// calibration, 16 the track, 128 fixating.
class KXCDBurner : public QObject
{
    Q_OBJECT

public:
    using BurnerList = QList<KXCDBurner*>;

    // The CD limit: an image fits when it is smaller than this.
    static constexpr qint64 CD_CAPACITY_LIMIT = 734000200;

    explicit KXCDBurner(QObject* parent = nullptr);
    ~KXCDBurner() override;

    virtual QString name() const = 0;
    // The text offered to the user.
    virtual QString externalName() const = 0;
    // The tools the burner uses.
    virtual QString libraryName() const = 0;
    virtual int maxWriteSpeed() = 0;
    virtual int currentWriteSpeed() = 0;
    virtual bool setWriteSpeed(int speed) = 0;
    virtual QList<int> writeSpeeds();
    // Buffer-underrun protection.
    virtual bool BUPsupported() = 0;
    virtual bool BUPenabled() = 0;
    virtual bool enableBUP(bool enable) = 0;
    virtual qint64 bufferSizeInKB() = 0;
    virtual bool testWriteSupported() = 0;
    virtual bool buildIsoImage(const QString& sourceDir, const QString& isoFile) = 0;
    // True for burners that only build images.
    virtual bool burnISOOnly();
    virtual bool burnCD(const QString& isoFile, bool testWrite) = 0;
    virtual bool eject() = 0;
    virtual bool unitReady() = 0;
    virtual bool discCapacityIsSufficient(const QFileInfo& isoFile);
    virtual int lastError();
    virtual unsigned int actions() = 0;
    virtual bool ejectLoop(int seconds);
    virtual bool unitReadyLoop(int seconds);
    virtual bool cancelled() const;
    virtual void setCancelled(bool cancelled);
    virtual void userCancel();
    virtual void printCapabilities();

    // The burner list.
    static void add(KXCDBurner* burner);
    // Takes a burner out of the list; its destructor does so, so that the
    // list never holds a burner that is gone.
    static void remove(KXCDBurner* burner);
    // External names: disc burners newest first, then the image-only ones
    // in the order they were registered.
    static QStringList list();
    // By name first, then by external name; null when none matches.
    static KXCDBurner* burner(const QString& nameOrExternalName);
    static KXCDBurner* burner(unsigned long index);
    static BurnerList::const_iterator begin();
    static BurnerList::const_iterator end();
    static const BurnerList& burnerList();
    static BurnerList burners() { return burnerList(); }
    // The name of the first image-only burner that really writes images.
    static QString isoBurnerName();

    static void setBugReportLog(const QString& log);
    static QString bugReportLog();

    QString isoTarget() const { return myIsoTarget; }
    void setError(int code) { myLastError = code; }
    // The message after a failed step, as rich text.
    QString lastErrorMessage();
    void emitProgress(int percent) { emit progress(percent); }
    QString volumeName() const;
    QString applicationString() const;
    QString publisherString() const;

public slots:
    virtual void cancel();
    void setIsoTarget(const QString& target) { myIsoTarget = target; }

signals:
    void beginAction(unsigned int flag);
    void progress(int percent);
    void endAction(unsigned int flag);

private:
    static BurnerList& theList();

    // Written by the GUI thread while the burner thread reads it.
    std::atomic<bool> myCancelled{false};
    std::atomic<int> myLastError{0};
    QString myIsoTarget;
    static QString myBugReportLog;
};
