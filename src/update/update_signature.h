#pragma once

#include <QByteArray>
#include <QString>

// Ed25519 signatures of setup programs: the maker signs each one with a secret key and the
// program checks it against the public key it was built with.
namespace update_signature {

inline constexpr int public_key_bytes = 32;
inline constexpr int secret_key_bytes = 64;
inline constexpr int signature_bytes = 64;

// True only when `signature` is a valid detached signature of the file's whole content.
bool verify_file(const QString &path, const QByteArray &signature, const QByteArray &public_key);

bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &public_key);

// For the signing tool and tests.
bool generate_key_pair(QByteArray &public_key, QByteArray &secret_key);
QByteArray sign(const QByteArray &message, const QByteArray &secret_key);

} // namespace update_signature
