#pragma once

#include <QSize>
#include <QString>

#include <functional>

// Small computations shared by the libraries.
class KXMath
{
public:
    // How well a picture of the pixel size have serves where needed pixels
    // are required: 1.0 means just enough, 0.5 half as many per side. A
    // picture may be turned to fit, so the longer sides are compared with
    // each other, and the worse of the two sides counts. Nothing needed is
    // always enough (1.0); an empty picture serves for nothing (0.0).
    static double qualityRatio(const QSize& have, const QSize& needed);

    // Seeds the process's generator from the clock; harmless to call again.
    static void initRandom();
    // A random whole number from low to high, both included.
    static int randint(int low, int high);
    // Lets tests fix the numbers randint gives; an empty function brings
    // the generator back.
    static void setRandomSource(std::function<int(int, int)> source);
    // length characters drawn from alphabet (letters and digits when empty)
    // by the system's cryptographic generator: passwords and nonces are made
    // from it, so it never follows the source that tests fix for randint.
    static QString randString(int length, const QString& alphabet = QString());
};
