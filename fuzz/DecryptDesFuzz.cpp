// Any bytes as an enciphered line and as a plain text: deciphering never crashes, and whatever
// enciphers deciphers back to itself.
#include "data/DesCode.h"
#include "data/JsonValue.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kKey = "FuzzKey1";
    if (const auto plain = DesCode::DecryptDES(text, kKey)) {
        const auto again = DesCode::EncryptDES(*plain, kKey);
        if (!again || DesCode::DecryptDES(*again, kKey) != plain) {
            std::abort();
        }
    }
    const auto cipher = DesCode::EncryptDES(text, kKey);
    if (cipher.has_value() != JsonValue::IsValidUtf8(text)) {
        std::abort();
    }
    if (cipher && DesCode::DecryptDES(*cipher, kKey) != text) {
        std::abort();
    }
    return 0;
}
