// The form every help text of the suite keeps: Windows-1252 bytes, lines
// ended by CR LF and printable in their first 100 characters, 20 to 60 of
// them. Reported through GoogleTest, in the caller's trace.
#pragma once

#include <filesystem>
#include <string>

namespace ondara::testing {

void expectHelpTextForm(const std::string& text);

// The bytes of a file, empty when it cannot be read.
std::string fileBytesOf(const std::filesystem::path& p);

}  // namespace ondara::testing
