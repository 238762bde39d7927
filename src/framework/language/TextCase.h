// Upper-casing of interface texts by the rules of the language they are in: Latin (with the
// Vietnamese and Turkish letters), Greek and Cyrillic; scripts without case are left alone.
#pragma once

#include <string>
#include <string_view>

#include "framework/language/DeviceLanguage.h"

namespace corvane {

class TextCase {
public:
    static std::string ToUpper(std::string_view text, DeviceLanguage language);
    // Only the first letter (an empty text stays empty).
    static std::string ToUpperFirst(std::string_view text, DeviceLanguage language);
    static char32_t Upper(char32_t c, DeviceLanguage language);
};

}  // namespace corvane
