/*
 * Produces signed release manifests and judges a file against one. For signing, describe_file()
 * gives size and hash without name or version, and sign_manifest() puts the 64 signature bytes
 * before the manifest text. check_release() goes the other way: it splits the bytes at 64,
 * verifies the text before parsing it, then compares name, version and finally the file's content,
 * stopping at the first mismatch. manifest_text() and parse_manifest() must agree on the line
 * layout.
 */
#include "update/update_signature.h"

#include <QCryptographicHash>
#include <QFile>
#include <QVersionNumber>

#include <algorithm>

#include <sodium.h>

namespace update_signature {

namespace {

// libsodium's own set-up, once, before its first use; false when it could not set itself up.
bool sodium_ready() {
    // sodium_init() is 1 when already done, -1 on failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr qsizetype sha256_bytes = 32;

constexpr qsizetype largest_manifest = 4096;

} // namespace

bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &public_key) {
    // libsodium gets bare pointers and reads fixed lengths for these two, so a shorter array would
    // be read past its end.
    if (signature.size() != signature_bytes || public_key.size() != public_key_bytes ||
        !sodium_ready())
        return false;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char *>(signature.constData()),
               reinterpret_cast<const unsigned char *>(message.constData()),
               static_cast<unsigned long long>(message.size()),
               reinterpret_cast<const unsigned char *>(public_key.constData())) == 0;
}

bool generate_key_pair(QByteArray &public_key, QByteArray &secret_key) {
    if (!sodium_ready())
        return false;
    // Room must exist first: libsodium writes 32 and 64 bytes through the raw pointers.
    public_key.resize(public_key_bytes);
    secret_key.resize(secret_key_bytes);
    return crypto_sign_keypair(reinterpret_cast<unsigned char *>(public_key.data()),
                               reinterpret_cast<unsigned char *>(secret_key.data())) == 0;
}

QByteArray sign(const QByteArray &message, const QByteArray &secret_key) {
    if (secret_key.size() != secret_key_bytes || !sodium_ready())
        return {};
    QByteArray signature(signature_bytes, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(message.constData()),
                         static_cast<unsigned long long>(message.size()),
                         reinterpret_cast<const unsigned char *>(secret_key.constData()));
    return signature;
}

// The signature covers these exact bytes, so any change to spacing or order changes what is
// signed.
QByteArray manifest_text(const Manifest &manifest) {
    return "velmora-release 1\nfile " + manifest.file.toUtf8() + "\nversion " +
           manifest.version.toUtf8() + "\nsize " + QByteArray::number(manifest.size) + "\nsha256 " +
           manifest.sha256.toHex() + "\n";
}

// Lines after the first may come in any order, unknown keys are ignored and a repeated key keeps
// its last value.
std::optional<Manifest> parse_manifest(const QByteArray &text) {
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != "velmora-release 1")
        return std::nullopt;
    Manifest manifest;
    bool size_ok = false;
    for (const QByteArray &line : lines.mid(1)) {
        // Split at the first blank only: "file a b.exe" gives the name "a b.exe".
        const qsizetype blank = line.indexOf(' ');
        if (blank < 0)
            continue;
        const QByteArray key = line.left(blank);
        const QByteArray value = line.mid(blank + 1);
        if (key == "file")
            manifest.file = QString::fromUtf8(value);
        else if (key == "version")
            manifest.version = QString::fromUtf8(value);
        else if (key == "size")
            manifest.size = value.toLongLong(&size_ok);
        else if (key == "sha256")
            manifest.sha256 = QByteArray::fromHex(value);
    }
    // A missing size line leaves size_ok false, and a hash that does not decode to 32 bytes is
    // refused.
    if (manifest.file.isEmpty() || manifest.version.isEmpty() || !size_ok || manifest.size < 0 ||
        manifest.sha256.size() != sha256_bytes)
        return std::nullopt;
    return manifest;
}

std::optional<Manifest> describe_file(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read in pieces: the whole program is never in memory at once.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return std::nullopt;
    Manifest manifest;
    // After reading to the end, the position is the number of bytes hashed, so size and hash come
    // from one read.
    manifest.size = file.pos();
    manifest.sha256 = hash.result();
    return manifest;
}

QByteArray sign_manifest(const Manifest &manifest, const QByteArray &secret_key) {
    const QByteArray text = manifest_text(manifest);
    const QByteArray signature = sign(text, secret_key);
    return signature.isEmpty() ? QByteArray() : signature + text;
}

std::optional<QVersionNumber> plain_version(const QString &text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return std::nullopt;
    QList<int> numbers;
    // Nine digits at most keep toInt() from overflowing: 999999999 fits a 32-bit int. An empty
    // text splits into one empty part and is refused.
    for (const QString &part : parts) {
        // Digits only, no more than a part can hold.
        if (part.isEmpty() || part.size() > 9 ||
            !std::all_of(part.begin(), part.end(),
                         [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
            return std::nullopt;
        numbers << part.toInt();
    }
    return QVersionNumber(numbers);
}

Verdict check_release(const QString &path, const QString &file_name, const QString &current_version,
                      const QByteArray &signed_manifest, const QByteArray &public_key,
                      Manifest *manifest_out) {
    // Asked first, because verify() also returns false in this case and that would read as
    // bad_signature.
    if (!sodium_ready())
        return Verdict::cannot_check;
    if (signed_manifest.size() <= signature_bytes ||
        signed_manifest.size() > signature_bytes + largest_manifest)
        return Verdict::bad_signature;
    const QByteArray text = signed_manifest.mid(signature_bytes);
    if (!verify(text, signed_manifest.left(signature_bytes), public_key))
        return Verdict::bad_signature;
    const std::optional<Manifest> manifest = parse_manifest(text);
    if (!manifest)
        return Verdict::bad_signature;
    // Filled in before the remaining checks, so the caller also has it for other_file,
    // bad_version, not_newer and wrong_content; earlier returns leave it untouched.
    if (manifest_out)
        *manifest_out = *manifest;
    if (manifest->file != file_name)
        return Verdict::other_file;
    // Parts compare as numbers: 1.10 is newer than 1.9, while an offered 1.2.0 against a current
    // 1.2 gives not_newer.
    const std::optional<QVersionNumber> offered = plain_version(manifest->version);
    if (!offered)
        return Verdict::bad_version;
    // Trailing zeros say nothing: 1.0.0 is 1.0.
    if (offered->normalized() <= QVersionNumber::fromString(current_version).normalized())
        return Verdict::not_newer;
    // Last, since it reads the whole file; a file that cannot be read also counts as
    // wrong_content.
    const std::optional<Manifest> on_disk = describe_file(path);
    if (!on_disk || on_disk->size != manifest->size || on_disk->sha256 != manifest->sha256)
        return Verdict::wrong_content;
    return Verdict::accepted;
}

} // namespace update_signature
