#include "ServiceRecord.h"

#include "StoredUtf8.h"

#include <cstring>

namespace {

constexpr unsigned char kAdult = 1;

qsizetype lengthSize(qsizetype n)
{
    qsizetype size = 1;
    for (; n >= 0x80; n >>= 7)
        ++size;
    return size;
}

char* putLength(char* out, qsizetype n)
{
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
    t.adult = (static_cast<unsigned char>(*p++) & kAdult) != 0;
    qsizetype name = 0, url = 0, picon = 0;
    p = getLength(getLength(getLength(p, name), url), picon);
    t.name = QByteArrayView(p, name);
    t.url = QByteArrayView(p + name, url);
    t.picon = QByteArrayView(p + name + url, picon);
    return t;
}

qsizetype ServiceTexts::blockSize() const
{
    return 1 + lengthSize(name.size()) + lengthSize(url.size()) + lengthSize(picon.size()) + name.size() +
           url.size() + picon.size();
}

void ServiceTexts::encode(char* out) const
{
    *out++ = char(adult ? kAdult : 0);
    out = putLength(putLength(putLength(out, name.size()), url.size()), picon.size());
    for (const QByteArrayView text : {name, url, picon}) {
        if (!text.isEmpty()) std::memcpy(out, text.data(), size_t(text.size()));
        out += text.size();
    }
}

Service ServiceTexts::toService() const
{
    return Service{StoredUtf8::decode(name), StoredUtf8::decode(url), StoredUtf8::decode(picon), adult};
}

ServiceTexts ServiceEncoder::encode(QStringView name, QStringView url, QStringView picon, bool adult)
{
    const QStringView texts[] = {name, url, picon};
    qsizetype space = 0;
    for (const QStringView t : texts)
        space += StoredUtf8::maxBytes(t.size());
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

QByteArrayView ServiceEncoder::encode(QStringView text)
{
    return encode(text, {}, {}, false).name;
}
