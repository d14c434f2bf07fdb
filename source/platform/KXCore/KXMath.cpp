/*
 * Rates the resolution of pictures and draws random values from two separate sources. randint uses
 * the function set by setRandomSource if there is one, else a generator kept for the process,
 * while randString goes straight to the system's generator. The kept function and generator are
 * local statics, made on first use.
 */
#include "KXMath.h"

#include <QRandomGenerator>
#include <QtGlobal>

namespace {
std::function<int(int, int)>& randomSource()
{
    static std::function<int(int, int)> source;
    return source;
}

QRandomGenerator& generator()
{
    // Seeded from the system on first use, so randint differs between runs even if initRandom was
    // not called.
    static QRandomGenerator random(quint32(QRandomGenerator::system()->generate()));
    return random;
}
}

double KXMath::qualityRatio(const QSize& have, const QSize& needed)
{
    if (needed.width() <= 0 || needed.height() <= 0)
        return 1.0;
    if (have.width() <= 0 || have.height() <= 0)
        return 0.0;
    // Turned when just one of the two is wider than high. A picture of 3000x2000 for 1000x2000 is
    // taken as 2000x3000; the sides give 2.0 and 1.5, and the result is 1.5.
    const bool turn = (have.width() > have.height()) != (needed.width() > needed.height());
    const QSize turned = turn ? have.transposed() : have;
    return qMin(double(turned.width()) / needed.width(), double(turned.height()) / needed.height());
}

void KXMath::initRandom()
{
    // Seeded once: collages made one after the other still differ.
    static const bool seeded = (generator().seed(quint32(QRandomGenerator::system()->generate())), true);
    Q_UNUSED(seeded)
}

int KXMath::randint(int low, int high)
{
    if (randomSource())
        return randomSource()(low, high);
    // A range of one number, or one given the wrong way round, answers low without drawing.
    if (high <= low)
        return low;
    // bounded() leaves out its upper limit, hence the 1 added: for 1 to 6 it draws 0 to 5, and low
    // shifts that to 1 to 6.
    return low + int(generator().bounded(quint32(high - low) + 1));
}

void KXMath::setRandomSource(std::function<int(int, int)> source)
{
    randomSource() = std::move(source);
}

QString KXMath::randString(int length, const QString& alphabet)
{
    static const QString lettersAndDigits =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    const QString& from = alphabet.isEmpty() ? lettersAndDigits : alphabet;
    QString text;
    text.reserve(qMax(length, 0));
    for (int i = 0; i < length; ++i)
        text += from.at(int(QRandomGenerator::system()->bounded(quint32(from.size()))));
    return text;
}
