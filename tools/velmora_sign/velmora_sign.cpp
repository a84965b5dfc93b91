// Signs Velmora setup programs for the update server.
//
//   velmora_sign keygen <secret-key-file>               make a key pair; prints the public key
//   velmora_sign sign <secret-key-file> <file> <version> write <file>.sig beside the file
//   velmora_sign verify <public-key> <file>              check <file>.sig
//
// The .sig file signs a manifest (the file's name, the version it installs, its size and
// SHA-256), so that an older release cannot be offered again as an update.

#include "update/update_signature.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

int usage() {
    std::fprintf(stderr, "usage: velmora_sign keygen <secret-key-file>\n"
                         "       velmora_sign sign <secret-key-file> <file> <version>\n"
                         "       velmora_sign verify <public-key-hex> <file>\n");
    return 2;
}

bool read_file(const QString &path, QByteArray &content) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    content = file.readAll();
    return true;
}

int keygen(const QString &secret_path) {
    if (QFile::exists(secret_path)) {
        std::fprintf(stderr, "velmora_sign: %s exists; not overwriting a key\n",
                     qPrintable(secret_path));
        return 1;
    }
    QByteArray public_key;
    QByteArray secret_key;
    if (!update_signature::generate_key_pair(public_key, secret_key))
        return 1;
    QFile file(secret_path);
    // Readable by its owner only, from the moment it exists.
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(secret_key.toHex() + '\n') < 0 || !file.flush()) {
        std::fprintf(stderr, "velmora_sign: cannot write %s\n", qPrintable(secret_path));
        return 1;
    }
    std::printf("%s\n", public_key.toHex().constData());
    return 0;
}

int sign(const QString &secret_path, const QString &path, const QString &version) {
    QByteArray secret_hex;
    if (!read_file(secret_path, secret_hex)) {
        std::fprintf(stderr, "velmora_sign: cannot read the key %s\n", qPrintable(secret_path));
        return 1;
    }
    std::optional<update_signature::Manifest> manifest = update_signature::describe_file(path);
    if (!manifest) {
        std::fprintf(stderr, "velmora_sign: cannot read %s\n", qPrintable(path));
        return 1;
    }
    manifest->file = QFileInfo(path).fileName();
    manifest->version = version;
    const QByteArray signed_manifest =
        update_signature::sign_manifest(*manifest, QByteArray::fromHex(secret_hex.trimmed()));
    QSaveFile out(path + QStringLiteral(".sig"));
    if (signed_manifest.isEmpty() || !out.open(QIODevice::WriteOnly) ||
        out.write(signed_manifest) != signed_manifest.size() || !out.flush() || !out.commit()) {
        std::fprintf(stderr, "velmora_sign: signing failed\n");
        return 1;
    }
    std::fputs(update_signature::manifest_text(*manifest).constData(), stdout);
    return 0;
}

int verify(const QByteArray &public_hex, const QString &path) {
    QByteArray signed_manifest;
    if (!read_file(path + QStringLiteral(".sig"), signed_manifest)) {
        std::fprintf(stderr, "velmora_sign: no signature beside %s\n", qPrintable(path));
        return 1;
    }
    update_signature::Manifest manifest;
    // Any version is newer than "0": this checks the signature, the name, the size and the hash.
    const auto verdict = update_signature::check_release(
        path, QFileInfo(path).fileName(), QStringLiteral("0"), signed_manifest,
        QByteArray::fromHex(public_hex), &manifest);
    const bool good = verdict == update_signature::Verdict::accepted;
    if (good)
        std::fputs(update_signature::manifest_text(manifest).constData(), stdout);
    std::printf("%s\n", good ? "good signature" : "BAD signature or wrong file");
    return good ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && qstrcmp(argv[1], "keygen") == 0)
        return keygen(QString::fromLocal8Bit(argv[2]));
    if (argc == 5 && qstrcmp(argv[1], "sign") == 0)
        return sign(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                    QString::fromLocal8Bit(argv[4]));
    if (argc == 4 && qstrcmp(argv[1], "verify") == 0)
        return verify(QByteArray(argv[2]), QString::fromLocal8Bit(argv[3]));
    return usage();
}
