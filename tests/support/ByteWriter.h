#pragma once
// Builds expected file images field by field, so a fixture reads like the
// table of the format it checks.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class ByteWriter {
public:
    ByteWriter& Byte(unsigned v)
    {
        m_bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    ByteWriter& Word(unsigned v) { return Byte(v & 0xFF).Byte((v >> 8) & 0xFF); }
    ByteWriter& Dword(std::uint32_t v) { return Word(v & 0xFFFF).Word(v >> 16); }
    ByteWriter& Long(std::int32_t v) { return Dword(static_cast<std::uint32_t>(v)); }
    ByteWriter& Float(float f)
    {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return Dword(u);
    }
    ByteWriter& Chars(const std::string& s)
    {
        for (char c : s)
            m_bytes.push_back(static_cast<std::uint8_t>(c));
        return *this;
    }
    // A string with a short (BYTE) length.
    ByteWriter& ShortString(const std::string& s) { return Byte(static_cast<unsigned>(s.size())).Chars(s); }
    ByteWriter& Append(const std::vector<std::uint8_t>& more)
    {
        m_bytes.insert(m_bytes.end(), more.begin(), more.end());
        return *this;
    }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::vector<std::uint8_t> m_bytes;
};
