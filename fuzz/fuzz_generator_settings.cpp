// A generator settings file: whatever it holds, the settings read from it stay usable (the
// gradient type 0 or 1, colours within 24 bits, the font size within its limits), a file
// without the section changes nothing, and what was read survives being written and read
// again.
#include "FuzzCheck.h"
#include "FuzzSupport.h"
#include "bggenerator/GeneratorIni.h"
#include "platform/IniFile.h"

#include <QFile>

namespace {

bool Colour(TColor c) {
    return c >= 0 && c <= 0xFFFFFF;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzApp();
    const QString path = FuzzPath(QStringLiteral("generator.ini"));
    WriteFuzzFile(path, FuzzBytes(data, size));
    const TMemIniFile ini(path);
    BGSettings s;
    ReadGeneratorIni(ini, s);
    FUZZ_CHECK(s.GradientType == 0 || s.GradientType == 1);
    FUZZ_CHECK(s.FontSize >= MinFontSize && s.FontSize <= MaxFontSize);
    for (TColor c : {s.ColorBP, s.Color1P1, s.Color2P1, s.Color3P1, s.Color4P1, s.Color1P2,
                     s.Color2P2, s.Color3P2, s.Color1P3, s.Color2P3, s.ColorTP, s.CCP})
        FUZZ_CHECK(Colour(c));
    if (!ini.SectionExists(GeneratorSection()))
        FUZZ_CHECK(s == BGSettings());

    const QString copy = FuzzPath(QStringLiteral("copy.ini"));
    QFile::remove(copy);
    {
        TMemIniFile out(copy);
        WriteGeneratorIni(out, s);
        FUZZ_CHECK(out.UpdateFile());
    }
    BGSettings back;
    ReadGeneratorIni(TMemIniFile(copy), back);
    FUZZ_CHECK(back == s);
    return 0;
}
