// Decoding of INI file contents and the integer parsers behind ReadInteger and ReadInt64.
#include "FuzzCheck.h"
#include "FuzzSupport.h"
#include "platform/IniFile.h"

namespace {

bool IsAscii(const QByteArray& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

void CheckIntegers(const QString& text) {
    int v32 = 0;
    qint64 v64 = 0;
    const bool ok32 = TMemIniFile::ParseInt32(text, v32);
    const bool ok64 = TMemIniFile::ParseInt64(text, v64);
    // Whatever fits 32 bits fits 64 bits and means the same number (or the same bit pattern
    // for hexadecimal).
    if (ok32) {
        FUZZ_CHECK(ok64);
        FUZZ_CHECK(v64 == v32 || static_cast<quint32>(v64) == static_cast<quint32>(v32));
    }
    // The value written back as decimal reads as itself.
    if (ok32) {
        int again = 0;
        FUZZ_CHECK(TMemIniFile::ParseInt32(QString::number(v32), again) && again == v32);
    }
    if (ok64) {
        qint64 again = 0;
        FUZZ_CHECK(TMemIniFile::ParseInt64(QString::number(v64), again) && again == v64);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const QString text = TMemIniFile::DecodeText(bytes);
    // Plain ASCII without a mark reads unchanged.
    if (IsAscii(bytes))
        FUZZ_CHECK(text == QString::fromLatin1(bytes));
    // Whatever was read can be saved (as UTF-8 with a mark) and reads back as it was.
    FUZZ_CHECK(TMemIniFile::DecodeText("\xEF\xBB\xBF" + text.toUtf8()) == text);

    CheckIntegers(text);
    CheckIntegers(QString::fromLatin1(bytes));
    return 0;
}
