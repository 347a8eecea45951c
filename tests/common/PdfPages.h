#pragma once
// What poppler's tools read from a printed PDF: the size of every page
// (pdfinfo) and every word with its box (pdftotext -bbox), in points, y
// downwards from the page's top.

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

struct PdfPageSize {
    double width = 0;
    double height = 0;
};

struct PdfWord {
    int page = 0; // 1-based
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::string CommandOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

// The sizes of all pages of the file, in page order.
inline std::vector<PdfPageSize> PdfPageSizes(const std::string& path)
{
    const std::string info = CommandOutput("pdfinfo -f 1 -l 100000 '" + path + "' 2>/dev/null");
    static const std::regex line(R"(Page\s+\d+\s+size:\s+([0-9.]+)\s+x\s+([0-9.]+)\s+pts)");
    std::vector<PdfPageSize> sizes;
    for (auto it = std::sregex_iterator(info.begin(), info.end(), line); it != std::sregex_iterator(); ++it)
        sizes.push_back(PdfPageSize{std::stod((*it)[1]), std::stod((*it)[2])});
    return sizes;
}

inline std::vector<PdfWord> PdfWords(const std::string& path)
{
    const std::string html = CommandOutput("pdftotext -bbox '" + path + "' - 2>/dev/null");
    static const std::regex item(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    int page = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        words.push_back(PdfWord{page, m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return words;
}

} // namespace testing_support
