/*
 * Signs and checks byte arrays with libsodium's detached Ed25519 signatures. verify_file reads a
 * whole file into memory and hands it to verify, which checks sizes before raw pointers reach the
 * library. A key pair from generate_key_pair serves both sides: what sign makes with the secret
 * half, verify accepts with the public half.
 */
#include "update/update_signature.h"

#include <QFile>

#include <sodium.h>

namespace update_signature {

namespace {

bool sodium_ready() {
    // sodium_init gives 0 the first time, 1 when already done and -1 on failure, hence >= 0. The
    // static keeps the first outcome, even a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Setup programs larger than this are not read into memory.
constexpr qint64 largest_setup_program = qint64(512) * 1024 * 1024;

} // namespace

bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &public_key) {
    // The library takes no lengths for signature and key, so a shorter array would be read past
    // its end.
    if (!sodium_ready() || signature.size() != signature_bytes ||
        public_key.size() != public_key_bytes)
        return false;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char *>(signature.constData()),
               reinterpret_cast<const unsigned char *>(message.constData()),
               static_cast<unsigned long long>(message.size()),
               reinterpret_cast<const unsigned char *>(public_key.constData())) == 0;
}

bool verify_file(const QString &path, const QByteArray &signature, const QByteArray &public_key) {
    QFile file(path);
    // Exactly 512 MiB still passes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > largest_setup_program)
        return false;
    return verify(file.readAll(), signature, public_key);
}

bool generate_key_pair(QByteArray &public_key, QByteArray &secret_key) {
    if (!sodium_ready())
        return false;
    // The library writes straight into these arrays, so they need their full size first.
    public_key.resize(public_key_bytes);
    secret_key.resize(secret_key_bytes);
    return crypto_sign_keypair(reinterpret_cast<unsigned char *>(public_key.data()),
                               reinterpret_cast<unsigned char *>(secret_key.data())) == 0;
}

QByteArray sign(const QByteArray &message, const QByteArray &secret_key) {
    // An empty result means nothing was signed.
    if (!sodium_ready() || secret_key.size() != secret_key_bytes)
        return {};
    QByteArray signature(signature_bytes, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(message.constData()),
                         static_cast<unsigned long long>(message.size()),
                         reinterpret_cast<const unsigned char *>(secret_key.constData()));
    return signature;
}

} // namespace update_signature
