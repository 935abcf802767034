/*
 * Copies a format string to the output and replaces its first usable conversion with the value.
 * Each conversion is parsed by hand before snprintf sees it, so the C library gets exactly one
 * conversion with an argument of the matching type.
 */
#include "kit/number_format.h"

#include <algorithm>
#include <cstdio>

namespace kit {

std::string format_number(std::string_view format, double value) {
    std::string out;
    bool used = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < format.size() &&
               std::string_view("-+ #0").find(format[end]) != std::string_view::npos)
            ++end;
        while (end < format.size() && format[end] >= '0' && format[end] <= '9')
            ++end;
        if (end < format.size() && format[end] == '.') {
            ++end;
            while (end < format.size() && format[end] >= '0' && format[end] <= '9')
                ++end;
        }
        const char conversion = end < format.size() ? format[end] : '\0';
        if (used || std::string_view("eEfgGdi").find(conversion) == std::string_view::npos ||
            conversion == '\0' || end - i > 20) {
            // Only the '%' is written here; the loop then copies the rest as ordinary text. With
            // value 7, "%d%% of %s" gives "7% of %s".
            out += '%';
            continue;
        }
        used = true;
        const std::string spec(format.substr(i, end - i + 1));
        // snprintf stops at the buffer's size, so a large width or precision cuts the text short.
        char buffer[400];
        // Clamped because converting a double beyond int's range is undefined: 3e9 prints as
        // 2147483647. The cast drops any fraction.
        if (conversion == 'd' || conversion == 'i')
            std::snprintf(buffer, sizeof buffer, spec.c_str(),
                          static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0)));
        else
            std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
        out += buffer;
        i = end;
    }
    return out;
}

} // namespace kit
