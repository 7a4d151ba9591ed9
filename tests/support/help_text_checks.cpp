/*
 * Walks a text byte by byte to check its line ends, line lengths, character set and line count,
 * and reads the raw bytes of a file.
 */
#include "support/help_text_checks.h"

#include <QFile>
#include <gtest/gtest.h>

namespace ondara::testing {

namespace {
// Bytes that Windows-1252 leaves undefined.
bool undefinedIn1252(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }
}  // namespace

void expectHelpTextForm(const std::string& text) {
    // An ASSERT that fails here returns from this function only; the calling test goes on.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    int lines = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "a CR without LF";
            // The print takes the first 100 characters of a line.
            EXPECT_LE(i - start, 100u) << "line " << lines + 1;
            ++lines;
            // Steps over the LF of the pair, so that the LF check below meets only a bare one.
            ++i;
            start = i + 1;
            continue;
        }
        EXPECT_NE(c, '\n') << "a LF without CR, line " << lines + 1;
        EXPECT_TRUE(c == '\t' || c >= 32) << "control byte, line " << lines + 1;
        EXPECT_FALSE(undefinedIn1252(c)) << "not Windows-1252, line " << lines + 1;
        // A UTF-8 accented letter reads as two odd characters.
        if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            // Example: an accented e in UTF-8 is C3 A9, and A9 falls within 80 to BF.
            EXPECT_FALSE(next >= 0x80 && next <= 0xBF) << "UTF-8, line " << lines + 1;
        }
    }
    EXPECT_GE(lines, 20);
    EXPECT_LE(lines, 60);
}

std::string fileBytesOf(const std::filesystem::path& p) {
    QFile file(QString::fromStdString(p.string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

}  // namespace ondara::testing
