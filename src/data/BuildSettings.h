// Values fixed when the game is built: the cipher's initialisation vector, the key of the protected
// single values and the gift configuration variant the build ships. A build picks other values with
// -DRACER_CIPHER_VECTOR="..." (8 bytes), -DRACER_VALUE_KEY="..." (8 ASCII characters) and
// -DRACER_GIFT_CONFIG="..." (a file under assets/Data/PayVersionData/, without extension).
#pragma once

#include <string_view>

#ifndef RACER_CIPHER_VECTOR
#define RACER_CIPHER_VECTOR "q7#Lr2!x"
#endif
#ifndef RACER_VALUE_KEY
#define RACER_VALUE_KEY "Vk9$mW3z"
#endif
#ifndef RACER_GIFT_CONFIG
#define RACER_GIFT_CONFIG "PayJsonData_Standard"
#endif

struct BuildSettings {
    static constexpr std::string_view kCipherVector = RACER_CIPHER_VECTOR;
    static constexpr std::string_view kValueKey = RACER_VALUE_KEY;
    static constexpr std::string_view kGiftConfig = RACER_GIFT_CONFIG;

    static_assert(kCipherVector.size() == 8, "RACER_CIPHER_VECTOR must be exactly 8 bytes");
    static_assert(kValueKey.size() == 8, "RACER_VALUE_KEY must be exactly 8 ASCII characters");
};
