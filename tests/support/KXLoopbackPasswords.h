#pragma once

#include <QString>

// How the loopback order server keeps passwords and session ids, as a shop
// keeps them: a password only as a salted, stretched digest
// ("pbkdf2-sha256$<rounds>$<salt>$<digest>", base64), so that a copy of the
// state folder gives no login away; a session id only as its SHA-256
// (the id is random, a digest of it is enough).
class KXLoopbackPasswords
{
public:
    static constexpr int ROUNDS = 10000;

    // A new digest with a salt of its own.
    static QString digestOf(const QString& password);
    // Whether the text is a digest made by digestOf (else a password kept
    // in plain text by an earlier server).
    static bool isDigest(const QString& stored);
    // Compares in time independent of where the two differ.
    static bool matches(const QString& stored, const QString& password);
    static QString sessionKey(const QString& sessionId);
    // Whether the text is a session key (else an id kept in plain text).
    static bool isSessionKey(const QString& key);
};
