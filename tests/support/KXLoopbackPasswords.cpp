/*
 * Turns passwords into digest texts that describe themselves, and checks passwords against them.
 * matches() takes rounds and salt from the stored text, not from ROUNDS, so digests made with
 * another number of rounds still match. sessionKey() is unsalted: the same id has to give the same
 * key each time.
 */
#include "KXLoopbackPasswords.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace {
const int SALT_BYTES = 16;
const int DIGEST_BYTES = 32;
const QLatin1String SCHEME("pbkdf2-sha256");

QByteArray derive(const QString& password, const QByteArray& salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds,
                                              DIGEST_BYTES);
}
}

QString KXLoopbackPasswords::digestOf(const QString& password)
{
    QByteArray salt(SALT_BYTES, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    // Base64 never contains "$", so splitting at it gives back exactly these four parts.
    return QStringList{SCHEME, QString::number(ROUNDS), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, ROUNDS).toBase64())}
        .join(QLatin1Char('$'));
}

bool KXLoopbackPasswords::isDigest(const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    // toInt() gives 0 for text that is no number, which is refused here too. Salt and digest are
    // not looked at.
    return parts.size() == 4 && parts.at(0) == SCHEME && parts.at(1).toInt() > 0;
}

bool KXLoopbackPasswords::matches(const QString& stored, const QString& password)
{
    if (!isDigest(stored))
        return false;
    const QStringList parts = stored.split(QLatin1Char('$'));
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray given = derive(password, QByteArray::fromBase64(parts.at(2).toLatin1()), parts.at(1).toInt());
    // The loop below indexes both arrays by one length. Without the empty test, two empty digests
    // would count as equal.
    if (expected.size() != given.size() || expected.isEmpty())
        return false;
    // Collects differing bits: 0x41 against 0x43 sets 0x02, and no later byte can clear it.
    unsigned char difference = 0;
    for (int i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected.at(i) ^ given.at(i));
    return difference == 0;
}

QString KXLoopbackPasswords::sessionKey(const QString& sessionId)
{
    return QString::fromLatin1(QCryptographicHash::hash(sessionId.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool KXLoopbackPasswords::isSessionKey(const QString& key)
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    return digest.match(key).hasMatch();
}
