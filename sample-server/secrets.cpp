/*
 * Makes random tokens, digests and salted password hashes, all as lower-case hexadecimal text. A
 * password hash is one string that carries its own rounds and salt, so matchesPassword can derive
 * the key again from that string alone. Nothing is shared between calls, and a failing OpenSSL
 * call throws instead of returning a weak value.
 */
#include "sample-server/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>

#include "sample-server/wire.h"

namespace rovido::sample {
namespace {

// Far fewer than a real server would spend, because hundreds of tests sign in. Each hash records its own.
constexpr int newRounds = 10'000;

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string hex(std::span<const unsigned char> bytes) {
  std::string text;
  // Byte 0x4f gives "4f": the high four bits pick the first digit, the low four the second.
  for (const unsigned char byte : bytes) {
    text += "0123456789abcdef"[byte >> 4];
    text += "0123456789abcdef"[byte & 15];
  }
  return text;
}

std::string deriveKey(std::string_view password, std::string_view salt, int rounds) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> key{};
  if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                         static_cast<int>(salt.size()), rounds, EVP_sha256(), key.size(), key.data())) {
    throw std::runtime_error("cannot hash a password");
  }
  return hex(key);
}

}  // namespace

std::string newToken() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no source of randomness");
  return hex(bytes);
}

std::string digestOf(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  if (!SHA256(bytesOf(text), text.size(), digest.data())) throw std::runtime_error("cannot make a digest");
  return hex(digest);
}

std::string hashPassword(std::string_view password) {
  // The salt is the 32 letters of the token, not its 16 bytes; matchesPassword passes the same
  // letters back.
  const std::string salt = newToken();
  return std::to_string(newRounds) + ":" + salt + ":" + deriveKey(password, salt, newRounds);
}

bool matchesPassword(std::string_view hash, std::string_view password) {
  const auto pieces = split(hash, ":");
  // Rounds that are no number become 0, and are refused below.
  const int rounds = parseNumber<int>(pieces[0]).value_or(0);
  if (pieces.size() != 3 || rounds < 1) return false;
  const std::string key = deriveKey(password, pieces[1], rounds);
  // CRYPTO_memcmp reads key.size() bytes of both, so the lengths must agree first.
  return key.size() == pieces[2].size() && CRYPTO_memcmp(key.data(), pieces[2].data(), key.size()) == 0;
}

}  // namespace rovido::sample
