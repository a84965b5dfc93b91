#pragma once

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

#include <optional>

// Ed25519 signatures of setup programs: the maker signs each one with a secret key and the
// program checks it against the public key it was built with.
namespace update_signature {

inline constexpr int public_key_bytes = 32;
inline constexpr int secret_key_bytes = 64;
inline constexpr int signature_bytes = 64;

bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &public_key);

// For the signing tool and tests.
bool generate_key_pair(QByteArray &public_key, QByteArray &secret_key);
QByteArray sign(const QByteArray &message, const QByteArray &secret_key);

// What the maker signs for each release: which file, the version it installs, its size and
// SHA-256. The .sig file holds the signature followed by the manifest's text, so an old signed
// release cannot be passed off as a new one.
struct Manifest {
    QString file;
    QString version;
    qint64 size = -1;
    QByteArray sha256; // 32 bytes
};

QByteArray manifest_text(const Manifest &manifest);
std::optional<Manifest> parse_manifest(const QByteArray &text);
// The manifest of a file as it lies on disk (empty file name and version).
std::optional<Manifest> describe_file(const QString &path);

// The .sig file's content for a manifest.
QByteArray sign_manifest(const Manifest &manifest, const QByteArray &secret_key);

// cannot_check: the signature library could not start, so nothing was checked (a fault of the
// installation, not of the download).
enum class Verdict {
    accepted,
    bad_signature,
    other_file,
    not_newer,
    wrong_content,
    bad_version,
    cannot_check
};

// A release's version as the manifest must write it: a plain dotted number of one to four parts
// ("1.2", "2.0.1"), nothing before or after; nothing for any other text ("1.2junk", " 1.2",
// "1.2-rc1").
std::optional<QVersionNumber> plain_version(const QString &text);

// Whether the file at `path` is the release the signed manifest describes: signed by the key,
// for the file named `file_name`, with a plain version newer than `current_version`, of that size
// and hash.
Verdict check_release(const QString &path, const QString &file_name, const QString &current_version,
                      const QByteArray &signed_manifest, const QByteArray &public_key,
                      Manifest *manifest = nullptr);

} // namespace update_signature
