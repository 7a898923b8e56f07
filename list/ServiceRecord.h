#pragma once

#include "Service.h"

#include <QByteArrayView>
#include <string>
#include <vector>

// A service as the list stores it: the address of one block of bytes holding a flag byte,
// the lengths of the name, stream URL and picon URL (7 bits a byte, low bits first) and the
// three texts in UTF-8, one after the other. A service with playlist extras has a flag for
// them, their length after the picon's and their compact bytes after the picon. A row costs a pointer and its
// block ~4 bytes more than its text; QStrings are made only where a text is shown, edited or written.
struct ServiceRecord
{
    const char* block;
};

// The fields of a stored service, or of one about to be stored. The views into a block live
// as long as the block: until the list changes.
struct ServiceTexts
{
    QByteArrayView name;
    QByteArrayView url;
    QByteArrayView picon;
    bool adult = false;
    QByteArrayView extras = {}; // compact (PlaylistExtras), bound to the name

    static ServiceTexts of(ServiceRecord record);
    // The bytes of the block that holds these fields.
    qsizetype blockSize() const;
    // Writes the block to out, which holds blockSize() bytes.
    void encode(char* out) const;
    Service toService() const;
};

// Turns QStrings into the UTF-8 fields of a record, in one buffer reused from call to call.
// The fields view the buffer until the next call.
class ServiceEncoder
{
public:
    ServiceTexts encode(QStringView name, QStringView url, QStringView picon, bool adult);
    // With the service's extras made compact for its name.
    ServiceTexts encode(const Service& s);
    QByteArrayView encode(QStringView text);

private:
    std::vector<char> m_buffer;
    std::string m_extras;
};
