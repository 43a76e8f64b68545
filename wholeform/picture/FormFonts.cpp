#include "FormFonts.h"

#include <QFontDatabase>

#include <array>
#include <initializer_list>
#include <vector>

namespace {

enum class Script { Latin, Japanese, Korean, SimplifiedChinese, TraditionalChinese };

Script scriptOfCodePage(const QByteArray& codePage) {
    const QByteArray name = codePage.toLower();
    if (name == "windows-31j" || name == "shift_jis" || name == "cp932" || name == "sjis")
        return Script::Japanese;
    if (name == "cp949" || name == "euc-kr" || name == "windows-949")
        return Script::Korean;
    if (name == "gbk" || name == "gb18030" || name == "gb2312" || name == "cp936")
        return Script::SimplifiedChinese;
    if (name == "big5" || name == "cp950" || name == "big5-hkscs")
        return Script::TraditionalChinese;
    return Script::Latin;
}

Script scriptOfFace(const QString& name) {
    static const std::array<std::pair<Script, std::vector<const char16_t*>>, 4> faces{{
        {Script::Japanese,
         {u"ＭＳ", u"MS Gothic", u"MS PGothic", u"MS UI Gothic", u"MS Mincho", u"MS PMincho", u"Meiryo", u"メイリオ",
          u"Yu Gothic", u"游ゴシック", u"HG"}},
        {Script::Korean, {u"굴림", u"돋움", u"바탕", u"궁서", u"Gulim", u"Dotum", u"Batang", u"Gungsuh", u"Malgun"}},
        {Script::SimplifiedChinese, {u"宋体", u"新宋体", u"黑体", u"楷体", u"SimSun", u"NSimSun", u"SimHei", u"KaiTi"}},
        {Script::TraditionalChinese, {u"細明體", u"新細明體", u"標楷體", u"MingLiU", u"PMingLiU", u"DFKai"}},
    }};
    for (const auto& [script, prefixes] : faces)
        for (const char16_t* prefix : prefixes)
            if (name.startsWith(QStringView(prefix), Qt::CaseInsensitive))
                return script;
    return Script::Latin;
}

QString firstFamily(QFontDatabase::WritingSystem system, std::initializer_list<const char*> preferred) {
    const QStringList families = QFontDatabase::families(system);
    for (const char* family : preferred)
        if (families.contains(QLatin1StringView(family), Qt::CaseInsensitive))
            return QString::fromLatin1(family);
    return families.isEmpty() ? QString() : families.first();
}

QString familyOf(Script script) {
    switch (script) {
    case Script::Japanese: {
        static const QString family = firstFamily(
            QFontDatabase::Japanese, {"IPAPGothic", "IPAGothic", "IPAexGothic", "Noto Sans CJK JP", "VL PGothic"});
        return family;
    }
    case Script::Korean: {
        static const QString family =
            firstFamily(QFontDatabase::Korean, {"NanumGothic", "UnDotum", "Noto Sans CJK KR", "Baekmuk Gulim"});
        return family;
    }
    case Script::SimplifiedChinese: {
        static const QString family = firstFamily(QFontDatabase::SimplifiedChinese,
                                                  {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "AR PL UMing CN"});
        return family;
    }
    case Script::TraditionalChinese: {
        static const QString family = firstFamily(QFontDatabase::TraditionalChinese,
                                                  {"WenQuanYi Micro Hei", "Noto Sans CJK TC", "AR PL UMing TW"});
        return family;
    }
    case Script::Latin:
        break;
    }
    return {};
}

} // namespace

QString familyForCodePage(const QByteArray& codePage) {
    return familyOf(scriptOfCodePage(codePage));
}

FormFont defaultFormFont(const QByteArray& codePage) {
    FormFont font;
    font.name = scriptOfCodePage(codePage) == Script::Japanese ? QStringLiteral("MS UI Gothic")
                                                               : QStringLiteral("MS Sans Serif");
    font.size = scriptOfCodePage(codePage) == Script::Japanese ? 9 : 8.25f;
    return font;
}

QFont systemFont(const FormFont& font, const QByteArray& codePage) {
    QStringList families;
    const Script face = scriptOfFace(font.name);
    if (face != Script::Latin)
        families.append(familyOf(face));
    else if (!font.name.isEmpty())
        families.append(font.name);
    const QString ofCodePage = familyForCodePage(codePage);
    if (!ofCodePage.isEmpty() && !families.contains(ofCodePage))
        families.append(ofCodePage);
    QFont result;
    result.setFamilies(families);
    result.setStyleHint(QFont::SansSerif);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeout);
    return result;
}
