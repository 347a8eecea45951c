#pragma once
// Small ELF64 little-endian images built in memory, for the tests of readers
// that must cope with damaged files: build a valid image, then patch one
// header field.
//
// Layout: file header, the contents of each section in order, the section
// name table, then the section headers ([0] the null section, the given
// sections from 1 on, the name table last).

#include <cstdint>
#include <cstring>
#include <elf.h>
#include <string>
#include <vector>

namespace testing_support {

struct ElfSectionSpec {
    std::string name;
    std::string contents;
    std::uint32_t type = SHT_PROGBITS;
};

inline std::string BuildElfImage(const std::vector<ElfSectionSpec>& sections)
{
    std::string image(sizeof(Elf64_Ehdr), '\0');
    std::vector<Elf64_Shdr> headers(1, Elf64_Shdr{});
    std::string names(1, '\0');
    auto addSection = [&](const std::string& name, const std::string& contents, std::uint32_t type) {
        Elf64_Shdr header{};
        header.sh_name = static_cast<std::uint32_t>(names.size());
        header.sh_type = type;
        header.sh_offset = image.size();
        header.sh_size = contents.size();
        names += name + '\0';
        if (type != SHT_NOBITS)
            image += contents;
        headers.push_back(header);
    };
    for (const ElfSectionSpec& section : sections)
        addSection(section.name, section.contents, section.type);
    const std::string nameTableName = ".shstrtab";
    const auto nameTableIndex = headers.size();
    // The name table holds its own name too.
    names += nameTableName + '\0';
    Elf64_Shdr nameTable{};
    nameTable.sh_name = static_cast<std::uint32_t>(names.size() - nameTableName.size() - 1);
    nameTable.sh_type = SHT_STRTAB;
    nameTable.sh_offset = image.size();
    nameTable.sh_size = names.size();
    image += names;
    headers.push_back(nameTable);
    image.resize((image.size() + 7) / 8 * 8, '\0');

    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_EXEC;
    header.e_machine = EM_X86_64;
    header.e_version = EV_CURRENT;
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_shoff = image.size();
    header.e_shentsize = sizeof(Elf64_Shdr);
    header.e_shnum = static_cast<std::uint16_t>(headers.size());
    header.e_shstrndx = static_cast<std::uint16_t>(nameTableIndex);
    std::memcpy(image.data(), &header, sizeof header);
    for (const Elf64_Shdr& section : headers)
        image.append(reinterpret_cast<const char*>(&section), sizeof section);
    return image;
}

// Changes the file header of a built image.
template <typename Change>
void PatchElfHeader(std::string& image, Change change)
{
    Elf64_Ehdr header;
    std::memcpy(&header, image.data(), sizeof header);
    change(header);
    std::memcpy(image.data(), &header, sizeof header);
}

// Changes section header `index` of a built (unpatched) image.
template <typename Change>
void PatchElfSectionHeader(std::string& image, unsigned index, Change change)
{
    Elf64_Ehdr header;
    std::memcpy(&header, image.data(), sizeof header);
    const std::size_t offset = header.e_shoff + index * sizeof(Elf64_Shdr);
    Elf64_Shdr section;
    std::memcpy(&section, image.data() + offset, sizeof section);
    change(section);
    std::memcpy(image.data() + offset, &section, sizeof section);
}

} // namespace testing_support
