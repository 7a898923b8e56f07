#pragma once

#include <QByteArrayView>

// Tells whether bytes fed in pieces are well-formed UTF-8 (no overlong form, no surrogate,
// nothing above U+10FFFF) holding at least one multi-byte sequence. A sequence may be cut
// anywhere between two pieces.
class Utf8Validator
{
public:
    // False from the first invalid byte on; later pieces are not looked at.
    bool feed(QByteArrayView bytes);

    bool failed() const { return m_failed; }
    // After the last piece: valid, complete, and not plain ASCII.
    bool isUtf8() const { return !m_failed && m_need == 0 && m_multiByte; }

private:
    bool fail()
    {
        m_failed = true;
        return false;
    }

    int m_need = 0; // continuation bytes still to come
    unsigned char m_low = 0x80;
    unsigned char m_high = 0xBF; // range of the next continuation byte
    bool m_multiByte = false;
    bool m_failed = false;
};
