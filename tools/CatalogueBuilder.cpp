// catalogue_builder: writes a catalogue file from its JSON source (or a
// synthetic one for benchmarks), then reads it back and checks every record.
//
//   catalogue_builder [options] SOURCE.json OUTPUT.db
//   catalogue_builder [options] --synthetic COUNT OUTPUT.db
//   catalogue_builder [options] --lint-coverage DATA_FOLDER SOURCE.json [OUTPUT.db]
//
//   --db-version N     the outer layout of database version N, 1 to 11
//                      (default 10); the records are always the newest
//   --unused-dword N   the value of the DWORDs no reader looks at (default 0)
//   --lint-coverage F  also checks that the catalogue still exercises every
//                      case the demo is there for (CatalogueCoverage), with
//                      the pictures below folder F, and that it shows every
//                      piece of the sample drawings in F/samples in the
//                      sample's medium (SampleMediaCheck); fails listing
//                      what is lost

#include "CatalogueCoverage.h"
#include "CatalogueFile.h"
#include "CatalogueSource.h"
#include "SampleMediaCheck.h"
#include "SyntheticCatalogue.h"

#include "platform/DataFolders.h"
#include "platform/SafeFileWriter.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr int kUsageError = 2;

struct Arguments {
    std::string source;
    std::optional<int> synthetic;
    std::optional<std::string> coverageDataFolder;
    std::string output;  // empty: check only
    CatalogueFileOptions options;
};

std::optional<unsigned long> ParseNumber(const std::string& text)
{
    try {
        std::size_t used = 0;
        const unsigned long value = std::stoul(text, &used, 0);
        if (used == text.size() && text[0] != '-')
            return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<Arguments> ParseArguments(int argc, char** argv)
{
    Arguments arguments;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--db-version" && hasValue) {
            const auto value = ParseNumber(argv[++i]);
            if (!value || *value < 1 || *value > static_cast<unsigned long>(kNewestDatabaseVersion))
                return std::nullopt;
            arguments.options.databaseVersion = static_cast<int32_t>(*value);
        } else if (argument == "--unused-dword" && hasValue) {
            const auto value = ParseNumber(argv[++i]);
            if (!value || *value > 0xFFFFFFFFul)
                return std::nullopt;
            arguments.options.unusedValue = static_cast<uint32_t>(*value);
        } else if (argument == "--synthetic" && hasValue) {
            const auto value = ParseNumber(argv[++i]);
            if (!value || *value > 1000000)
                return std::nullopt;
            arguments.synthetic = static_cast<int>(*value);
        } else if (argument == "--lint-coverage" && hasValue) {
            arguments.coverageDataFolder = argv[++i];
        } else if (argument.starts_with("--")) {
            return std::nullopt;
        } else {
            positional.push_back(argument);
        }
    }
    if (arguments.synthetic && arguments.coverageDataFolder)
        return std::nullopt;
    const std::size_t sources = arguments.synthetic ? 0 : 1;
    // Only a coverage check may leave the output out.
    if (positional.size() != sources + 1 && !(arguments.coverageDataFolder && positional.size() == sources))
        return std::nullopt;
    if (positional.size() > sources)
        arguments.output = positional.back();
    if (!arguments.synthetic)
        arguments.source = positional.front();
    return arguments;
}

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::cerr << "usage: catalogue_builder [--db-version N] [--unused-dword N] SOURCE.json OUTPUT.db\n"
                     "       catalogue_builder [--db-version N] [--unused-dword N] --synthetic COUNT OUTPUT.db\n"
                     "       catalogue_builder [--db-version N] [--unused-dword N] --lint-coverage DATA_FOLDER "
                     "SOURCE.json [OUTPUT.db]\n";
        return kUsageError;
    }
    const std::string input = arguments->synthetic ? "synthetic catalogue" : arguments->source;
    try {
        const CatalogueContent content = arguments->synthetic ? MakeSyntheticCatalogue(*arguments->synthetic)
                                                              : ReadCatalogueSource(ReadText(arguments->source));
        const CatalogueFile file = WriteCatalogueFile(content, arguments->options);
        VerifyCatalogueFile(file);
        if (arguments->coverageDataFolder) {
            const std::vector<std::string> gaps =
                CatalogueCoverage(content, *arguments->coverageDataFolder).FindGaps();
            for (const std::string& gap : gaps)
                std::cerr << "catalogue_builder: " << input << ": the catalogue lacks " << gap << '\n';
            const std::vector<std::string> hidden =
                SampleMediaCheck(content, platform::JoinPath(*arguments->coverageDataFolder, "samples"))
                    .FindHiddenPieces();
            for (const std::string& line : hidden)
                std::cerr << "catalogue_builder: " << input << ": " << line << '\n';
            if (!gaps.empty() || !hidden.empty())
                return 1;
        }
        if (arguments->output.empty())
            return 0;
        // Never a half-written catalogue for the build to pick up.
        int error = 0;
        if (!platform::WriteFileSafely(arguments->output,
                                       std::string_view(reinterpret_cast<const char*>(file.bytes.data()),
                                                        file.bytes.size()),
                                       0666, &error))
            throw std::runtime_error("cannot write " + arguments->output + ": " + std::strerror(error));
    } catch (const std::exception& error) {
        std::cerr << "catalogue_builder: " << input << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
