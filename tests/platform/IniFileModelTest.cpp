// Random edits of a file with several sections, some with many keys, checked against a plain
// model of what the file means: every read, and the file written and read again, must agree.
// Sections and keys are found through indexes that each edit has to keep in step.
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <utility>
#include <vector>

namespace {

using TKeys = std::vector<std::pair<QString, QString>>;
struct TModelSection {
    QString Name;
    TKeys Keys;
};

// The meaning of an INI file: the first section of a name (any case) and in it the first key
// of a name count; a new section goes at the end, a new key at the end of its section.
struct TModel {
    std::vector<TModelSection> Sections;

    static bool Same(const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }
    TModelSection* Find(const QString& section) {
        for (TModelSection& s : Sections)
            if (Same(s.Name, section))
                return &s;
        return nullptr;
    }
    QString Read(const QString& section, const QString& key) {
        if (TModelSection* s = Find(section))
            for (const auto& [k, v] : s->Keys)
                if (Same(k, key))
                    return v;
        return QStringLiteral("<none>");
    }
    void Write(const QString& section, const QString& key, const QString& value) {
        TModelSection* s = Find(section);
        if (!s) {
            Sections.push_back({section, {}});
            s = &Sections.back();
        }
        for (auto& [k, v] : s->Keys)
            if (Same(k, key)) {
                v = value;
                return;
            }
        s->Keys.emplace_back(key, value);
    }
    void Delete(const QString& section, const QString& key) {
        if (TModelSection* s = Find(section))
            std::erase_if(s->Keys, [&](const auto& kv) { return Same(kv.first, key); });
    }
    void Erase(const QString& section) {
        std::erase_if(Sections, [&](const TModelSection& s) { return Same(s.Name, section); });
    }
};

QString Spelling(const char* stem, int n, std::mt19937& random) {
    QString name = QString::fromLatin1(stem) + QString::number(n);
    return random() % 2 ? name.toUpper() : name;
}

void ExpectSameMeaning(const TMemIniFile& ini, TModel& model, const char* when) {
    for (int s = 0; s < 5; ++s) {
        const QString section = QStringLiteral("s%1").arg(s);
        QStringList keys{QStringLiteral("stale")};
        ini.ReadSection(section, keys);
        QStringList expected;
        if (TModelSection* m = model.Find(section))
            for (const auto& kv : m->Keys)
                expected.append(kv.first.toLower());
        for (QString& k : keys)
            k = k.toLower();
        EXPECT_EQ(keys, expected) << when << " section " << s;
        for (int k = 0; k < 40; ++k) {
            const QString key = QStringLiteral("k%1").arg(k);
            EXPECT_EQ(ini.ReadString(section, key, QStringLiteral("<none>")),
                      model.Read(section, key))
                << when << " [" << s << "] " << k;
        }
    }
}

} // namespace

TEST(IniFileModel, RandomEditsKeepTheFileMeaning) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("m.ini");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A section that comes twice: only its first appearance counts.
        file.write("; header\n[s1]\nk1=a\n\n[S2]\nk2=b\nk3=c\n[s1]\nk1=hidden\nk4=hidden\n\n");
        file.close();
        TModel model;
        model.Sections = {{"s1", {{"k1", "a"}}}, {"S2", {{"k2", "b"}, {"k3", "c"}}}};
        // The second [s1] stays in the file; its keys must never show through, also after
        // keys of the first one are deleted. It goes when the name is erased.
        std::mt19937 random(seed);
        TMemIniFile ini(path);
        for (int step = 0; step < 400; ++step) {
            const QString section = Spelling("s", int(random() % 5), random);
            const QString key = Spelling("k", int(random() % 40), random);
            const unsigned op = random() % 100;
            if (op < 75) {
                const QString value = QString::number(random() % 1000);
                ini.WriteString(section, key, value);
                model.Write(section, key, value);
            } else if (op < 97) {
                ini.DeleteKey(section, key);
                model.Delete(section, key);
            } else {
                ini.EraseSection(section);
                model.Erase(section);
            }
            if (step % 50 == 49)
                ExpectSameMeaning(ini, model, "in memory");
        }
        ExpectSameMeaning(ini, model, "in memory");
        ASSERT_TRUE(ini.UpdateFile());
        ExpectSameMeaning(TMemIniFile(path), model, "read again");
    }
}
