/*
 * Packs a service's fields into one variable-length block of bytes and reads them back. The
 * encoder turns QStrings into UTF-8 views over its own buffers; blockSize() then tells how much
 * room the block needs, and encode(char*) fills it. Reading goes the other way: of() yields views
 * into the block without copying, and toService() decodes them into QStrings.
 */
#include "ServiceRecord.h"

#include "PlaylistExtras.h"
#include "StoredUtf8.h"

#include <cstring>

namespace {

constexpr unsigned char kAdult = 1;
constexpr unsigned char kExtras = 2;

// Must count exactly the bytes putLength writes, since blockSize() relies on it: 127 takes one
// byte, 300 takes two.
qsizetype lengthSize(qsizetype n)
{
    qsizetype size = 1;
    for (; n >= 0x80; n >>= 7)
        ++size;
    return size;
}

char* putLength(char* out, qsizetype n)
{
    // The high bit says another byte follows: 300 becomes 0xAC, 0x02.
    for (; n >= 0x80; n >>= 7)
        *out++ = char(0x80 | (n & 0x7F));
    *out++ = char(n);
    return out;
}

const char* getLength(const char* in, qsizetype& n)
{
    n = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*in++);
        n |= qsizetype(byte & 0x7F) << shift;
        if (byte < 0x80) return in;
    }
}

} // namespace

ServiceTexts ServiceTexts::of(ServiceRecord record)
{
    const char* p = record.block;
    ServiceTexts t;
    const auto flags = static_cast<unsigned char>(*p++);
    t.adult = (flags & kAdult) != 0;
    qsizetype name = 0, url = 0, picon = 0, extras = 0;
    // The innermost call runs first, so the lengths are read in stored order: name, URL, picon.
    p = getLength(getLength(getLength(p, name), url), picon);
    // Without the flag no length is stored, and extras stays an empty view.
    if (flags & kExtras) p = getLength(p, extras);
    t.name = QByteArrayView(p, name);
    t.url = QByteArrayView(p + name, url);
    t.picon = QByteArrayView(p + name + url, picon);
    t.extras = QByteArrayView(p + name + url + picon, extras);
    return t;
}

qsizetype ServiceTexts::blockSize() const
{
    return 1 + lengthSize(name.size()) + lengthSize(url.size()) + lengthSize(picon.size()) + name.size() +
           url.size() + picon.size() + (extras.isEmpty() ? 0 : lengthSize(extras.size()) + extras.size());
}

void ServiceTexts::encode(char* out) const
{
    *out++ = char((adult ? kAdult : 0) | (extras.isEmpty() ? 0 : kExtras));
    out = putLength(putLength(putLength(out, name.size()), url.size()), picon.size());
    if (!extras.isEmpty()) out = putLength(out, extras.size());
    for (const QByteArrayView text : {name, url, picon, extras}) {
        // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
        if (!text.isEmpty()) std::memcpy(out, text.data(), size_t(text.size()));
        out += text.size();
    }
}

Service ServiceTexts::toService() const
{
    std::string plain;
    PlaylistExtras::expand(extras, name, plain);
    return Service{StoredUtf8::decode(name), StoredUtf8::decode(url), StoredUtf8::decode(picon), adult,
                   QByteArray(plain.data(), qsizetype(plain.size()))};
}

ServiceTexts ServiceEncoder::encode(QStringView name, QStringView url, QStringView picon, bool adult)
{
    const QStringView texts[] = {name, url, picon};
    qsizetype space = 0;
    for (const QStringView t : texts)
        space += StoredUtf8::maxBytes(t.size());
    // Room for the worst case is made before any view is taken, as a resize between fields would
    // leave the earlier views dangling.
    if (m_buffer.size() < size_t(space)) m_buffer.resize(size_t(space));
    QByteArrayView fields[3];
    char* out = m_buffer.data();
    for (int i = 0; i < 3; ++i) {
        char* end = StoredUtf8::append(out, texts[i]);
        fields[i] = QByteArrayView(out, end - out);
        out = end;
    }
    return ServiceTexts{fields[0], fields[1], fields[2], adult};
}

ServiceTexts ServiceEncoder::encode(const Service& s)
{
    ServiceTexts texts = encode(s.name, s.url, s.picon, s.adult);
    m_extras.clear();
    // Needs the name already in UTF-8, so the texts are encoded first.
    PlaylistExtras::compact(s.extras, texts.name, m_extras);
    texts.extras = QByteArrayView(m_extras.data(), qsizetype(m_extras.size()));
    return texts;
}

QByteArrayView ServiceEncoder::encode(QStringView text)
{
    return encode(text, {}, {}, false).name;
}
