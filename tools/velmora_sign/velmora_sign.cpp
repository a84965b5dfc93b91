// Signs Velmora setup programs for the update server.
//
//   velmora_sign keygen <secret-key-file>     make a key pair; prints the public key
//   velmora_sign sign <secret-key-file> <file> write <file>.sig beside the file
//   velmora_sign verify <public-key> <file>    check <file>.sig

#include "update/update_signature.h"

#include <QFile>

#include <cstdio>

namespace {

int usage() {
    std::fprintf(stderr, "usage: velmora_sign keygen <secret-key-file>\n"
                         "       velmora_sign sign <secret-key-file> <file>\n"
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

int sign(const QString &secret_path, const QString &path) {
    QByteArray secret_hex;
    QByteArray content;
    if (!read_file(secret_path, secret_hex) || !read_file(path, content)) {
        std::fprintf(stderr, "velmora_sign: cannot read the key or the file\n");
        return 1;
    }
    const QByteArray signature =
        update_signature::sign(content, QByteArray::fromHex(secret_hex.trimmed()));
    QFile out(path + QStringLiteral(".sig"));
    if (signature.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(signature) != signature.size()) {
        std::fprintf(stderr, "velmora_sign: signing failed\n");
        return 1;
    }
    return 0;
}

int verify(const QByteArray &public_hex, const QString &path) {
    QByteArray signature;
    if (!read_file(path + QStringLiteral(".sig"), signature)) {
        std::fprintf(stderr, "velmora_sign: no signature beside %s\n", qPrintable(path));
        return 1;
    }
    const bool good =
        update_signature::verify_file(path, signature, QByteArray::fromHex(public_hex));
    std::printf("%s\n", good ? "good signature" : "BAD signature");
    return good ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && qstrcmp(argv[1], "keygen") == 0)
        return keygen(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && qstrcmp(argv[1], "sign") == 0)
        return sign(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 4 && qstrcmp(argv[1], "verify") == 0)
        return verify(QByteArray(argv[2]), QString::fromLocal8Bit(argv[3]));
    return usage();
}
