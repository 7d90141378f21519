#include "analyzer/AnalysisLine.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The exact decimal value of a finite float of magnitude > 0 as its
// significant digits (most significant first, no leading or trailing
// zeros) and the power of ten of the first digit: value = 0.d1d2... x
// 10^(exponent + 1). A float is an integer mantissa times a power of two,
// and 2^-k = 5^k x 10^-k, so a few small multiplications of a digit
// vector give every digit without any rounding.
void ExactDigits(float magnitude, std::string& digits, int& exponent)
{
    int binaryExponent = 0;
    const float fraction = std::frexp(magnitude, &binaryExponent);   // [0.5, 1)
    auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
    int shift = binaryExponent - 24;

    std::vector<int> little;   // decimal digits, least significant first
    for (; mantissa > 0; mantissa /= 10)
        little.push_back(static_cast<int>(mantissa % 10));
    int power = 0;   // value = digits x 10^power
    const int factor = shift >= 0 ? 2 : 5;
    for (int i = 0; i < (shift >= 0 ? shift : -shift); ++i) {
        int carry = 0;
        for (int& digit : little) {
            const int v = digit * factor + carry;
            digit = v % 10;
            carry = v / 10;
        }
        for (; carry > 0; carry /= 10)
            little.push_back(carry % 10);
    }
    if (shift < 0)
        power = shift;
    std::size_t low = 0;
    while (low < little.size() && little[low] == 0)
        ++low;
    digits.clear();
    for (std::size_t i = little.size(); i-- > low;)
        digits += static_cast<char>('0' + little[i]);
    exponent = static_cast<int>(little.size()) - 1 + power;
}

// The value's text before the tab (without the ".0" completion).
std::string ValueText(float value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0.0f)
        return "0.";

    const int significant = (value >= 1.0f || value <= -1.0f) ? 2 : 1;
    std::string digits;
    int exponent = 0;
    ExactDigits(std::fabs(value), digits, exponent);
    // The form follows the unrounded value: 0.096 is written 1e-001.
    const bool plain = exponent >= -1;

    // Round half away from zero: the digits are exact, so the digit after
    // the kept ones decides alone.
    std::string kept = digits.substr(0, static_cast<std::size_t>(significant));
    kept.resize(static_cast<std::size_t>(significant), '0');
    if (digits.size() > kept.size() && digits[kept.size()] >= '5') {
        int i = significant - 1;
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i)
            kept[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept = "1" + kept.substr(0, kept.size() - 1);
            ++exponent;
        }
    }

    std::string text = value < 0 ? "-" : "";
    if (plain) {
        // The digits are kept[0..n) at the powers exponent, exponent-1, ...
        std::string integer, decimals;
        if (exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (integerDigits >= kept.size()) {
                integer = kept + std::string(integerDigits - kept.size(), '0');
            } else {
                integer = kept.substr(0, integerDigits);
                decimals = kept.substr(integerDigits);
            }
        } else {
            integer = "0";
            decimals = std::string(static_cast<std::size_t>(-exponent - 1), '0') + kept;
        }
        while (!decimals.empty() && decimals.back() == '0')
            decimals.pop_back();
        return text + integer + "." + decimals;
    }
    // Below 0.1 only one digit is significant.
    text += kept.substr(0, 1);
    std::string rest = kept.substr(1);
    while (!rest.empty() && rest.back() == '0')
        rest.pop_back();
    if (!rest.empty())
        text += "." + rest;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::string power = std::to_string(magnitude);
    if (power.size() < 3)
        power.insert(0, 3 - power.size(), '0');
    return text + "e" + (exponent < 0 ? "-" : "+") + power;
}

}   // namespace

float RatingToScore(float average) { return average - 3.0f; }

int ClassifyAnalysisValue(float value, BOOL centred)
{
    const float upper = centred ? 0.5f : 3.5f;
    const float lower = centred ? -0.5f : 2.5f;
    if (value >= upper)
        return 1;
    if (value <= lower)
        return -1;
    return 0;
}

void FormatAnalysisLine(float value, const char* name, CString& line)
{
    std::string text = ValueText(value);
    if (text.back() == '.')
        text += '0';
    text += '\t';
    if (name)
        text += name;
    if (value >= 0.0f)
        text.insert(0, 1, ' ');
    line = CString(std::move(text));
}
