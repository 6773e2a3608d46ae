// FormatFloat of Format.h: a picture format of up to three sections.
#include "Format.h"

#include "NumberText.h"
#include "PictureFormat.h"

#include <cmath>
#include <vector>

namespace rt {

namespace {

// The sections between ';' outside quotes.
std::vector<std::string> splitSections(const std::string& picture)
{
    // Starts with one section, so an empty picture gives a single empty section; quote characters
    // stay in the section text, and only a ';' outside quotes is dropped.
    std::vector<std::string> sections(1);
    char quote = 0;
    for (const char c : picture) {
        if (quote != 0) {
            // A quote closes only at the character that opened it, so ' inside "..." is literal.
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

std::string sectionText(const std::string& section, long double value, bool& zero)
{
    // An empty section writes FloatToStr of the magnitude; the caller adds any sign.
    if (section.empty()) {
        zero = value == 0;
        return FloatToStr(std::fabs(value));
    }
    return RenderPicture(ParsePictureSection(section), value, zero);
}

}  // namespace

std::string FormatFloat(const std::string& picture, long double value)
{
    if (!std::isfinite(value))
        return FormatGeneral(value, 15, 0);
    const std::vector<std::string> sections = splitSections(picture);
    // An empty second section counts as absent, so with "0;;0.0" negatives use the first section
    // with a '-' in front.
    const bool hasNegative = sections.size() >= 2 && !sections[1].empty();
    const bool hasZero = sections.size() >= 3 && !sections[2].empty();
    const std::string& zeroSection = hasZero ? sections[2] : sections[0];

    // Set by sectionText when the value renders as zero; the text is then replaced by the zero
    // section rendered with 0, which drops the sign.
    bool zero = false;
    std::string text;
    if (value < 0 && hasNegative) {
        text = sectionText(sections[1], value, zero);
    } else if (value != 0) {
        text = sectionText(sections[0], value, zero);
        if (value < 0)
            text.insert(0, 1, '-');
    }
    // Whatever shows as zero reads as zero: no sign, the zero section.
    if (value == 0 || zero)
        text = sectionText(zeroSection, 0, zero);
    return text;
}

}  // namespace rt
