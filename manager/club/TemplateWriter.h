#pragma once
#include <cstdint>

#include "manager/club/ManagerMessage.h"

// The answers a template offers, for the template file's writer.
struct CTemplateLinkSource {
    const uint32_t* links;
    uint8_t count;
};

// As WriteTemplateFile, with links[i] the answers of sources[i] (a null list:
// none for any).
bool WriteTemplateFileWithLinks(CMvWriteBinaryFile& file, const CTemplateSource* sources,
                                const CTemplateLinkSource* links, uint32_t count);
