#pragma once
// What poppler's tools read from a printed PDF: the size of every page
// (pdfinfo), every word with its box (pdftotext -bbox), in points, y
// downwards from the page's top, a page's pixels (pdftoppm), and the forms
// the pages share.

#include <cstdio>
#include <fstream>
#include <iterator>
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

// How many form objects (pieces drawn once and placed on pages) the file
// holds, as cairo writes them: each with its own uncompressed dictionary.
inline int PdfFormCount(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    int count = 0;
    for (auto at = bytes.find("/Subtype /Form"); at != std::string::npos; at = bytes.find("/Subtype /Form", at + 1))
        ++count;
    return count;
}

// Page `page` (1-based) of the file as pdftoppm renders it at `dpi`: a
// binary PPM, header and pixels; empty when it cannot be rendered. The
// picture passes through `scratch` + ".ppm".
inline std::string PdfPageRaster(const std::string& path, int page, int dpi, const std::string& scratch)
{
    const std::string number = std::to_string(page);
    CommandOutput("pdftoppm -r " + std::to_string(dpi) + " -f " + number + " -l " + number + " -singlefile '" + path +
                  "' '" + scratch + "' 2>/dev/null");
    std::ifstream picture(scratch + ".ppm", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(picture), {});
}

} // namespace testing_support
