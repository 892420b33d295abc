#include "password_hash.h"

#include "error.h"

#include <sodium.h>

#include <QLibrary>
#include <stdexcept>

namespace rt {

namespace {
// The hash library is bound on first use: only the programs that check a password load it,
// the others start without it.
struct Sodium
{
    decltype(&::sodium_init) init = nullptr;
    decltype(&::sodium_memzero) memzero = nullptr;
    decltype(&::crypto_pwhash_str_alg) hash = nullptr;
    decltype(&::crypto_pwhash_str_needs_rehash) needsRehash = nullptr;
    decltype(&::crypto_pwhash_str_verify) verify = nullptr;
};

template <typename F> void bind(QLibrary& library, F& into, const char* name)
{
    into = reinterpret_cast<F>(library.resolve(name));
    if (!into)
        throw std::runtime_error("the password library lacks a function it needs");
}

const Sodium& sodium()
{
    static const Sodium bound = [] {
        QLibrary library(QStringLiteral(FORMS_SODIUM_SONAME));
        if (!library.load())
            throw std::runtime_error("the password library could not be loaded");
        Sodium s;
        bind(library, s.init, "sodium_init");
        bind(library, s.memzero, "sodium_memzero");
        bind(library, s.hash, "crypto_pwhash_str_alg");
        bind(library, s.needsRehash, "crypto_pwhash_str_needs_rehash");
        bind(library, s.verify, "crypto_pwhash_str_verify");
        if (s.init() < 0)
            throw std::runtime_error("the password library could not start");
        return s; // the library stays loaded: QLibrary does not unload on destruction
    }();
    return bound;
}

// The typed text, as UTF-8 in memory that is wiped when it goes.
class SecretBytes
{
public:
    // The library is bound before the bytes exist, so that wiping them cannot fail.
    explicit SecretBytes(const QString& text) : library_(sodium()), bytes_(text.toUtf8()) {}
    ~SecretBytes() { library_.memzero(bytes_.data(), static_cast<size_t>(bytes_.size())); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    const Sodium& library_;
    QByteArray bytes_;
};

bool wellFormed(const QByteArray& setting)
{
    // Only Argon2id, in its text form, of a sane length; anything else is no setting of ours.
    return setting.startsWith("$argon2id$") && setting.size() < crypto_pwhash_STRBYTES;
}
} // namespace

QString hashPassword(const QString& password, HashCost cost)
{
    const SecretBytes secret(password);
    const bool lowest = cost == HashCost::Lowest;
    char out[crypto_pwhash_STRBYTES];
    if (sodium().hash(out, secret.data(), secret.size(),
                      lowest ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                      lowest ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing the password");
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& setting)
{
    const QByteArray s = setting.toLatin1();
    if (!wellFormed(s) || setting.toLatin1() != setting.toUtf8())
        return false;
    // Reading the cost back proves the parameters parse; -1 means they do not.
    return sodium().needsRehash(s.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

bool passwordMatches(const QString& setting, const QString& typed)
{
    if (!isPasswordHash(setting))
        return false;
    const QByteArray s = setting.toLatin1();
    const SecretBytes secret(typed);
    return sodium().verify(s.constData(), secret.data(), secret.size()) == 0;
}

bool verifyPassword(const QString& setting, const QString& typed)
{
    if (!isPasswordHash(setting))
        throw RuntimeError::typeMismatch();
    return passwordMatches(setting, typed);
}

} // namespace rt
